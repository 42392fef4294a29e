/*
 * Checks what a classic game writes to its save and what it makes of a save when it resumes. A
 * test puts a save, a text or a generator table into storage, resumes the game, then looks at the
 * board, tray and score or lets the player make moves. The save is 116 bytes: 100 cells row by
 * row, four for the score and four for each of the three tray slots. Storage has to be filled
 * before the game is resumed.
 */
#include "BoardTest.h"

#include "game/GameLayerData.h"
#include "game/pieces/Grid.h"

using namespace engine;

namespace {

struct Save : BoardTest {
    // Four moves are one more than the tray has slots, so the game also has to deal anew. A failed
    // ASSERT_TRUE leaves only this helper, and the calling test goes on to its next case.
    void expectPlayable() {
        for (int move = 0; move < 4; ++move)
            ASSERT_TRUE(player.step());
        EXPECT_GT(score(), 0);
    }
};

TEST_F(Save, EveryMoveIsWrittenAndOutlivesAKill) {
    std::string save = classicSave({"*#"}, {kind::flat2, kind::corner, kind::single}, 1214);
    // Byte 110 is 104 + 4 + 2, the star mask of the second slot; bit 2 marks the third square of
    // the corner.
    save[110] = 0b100;
    data.write(savefile::classicGame, save);
    resumeClassic();
    play(0, 9, 8);

    std::string expected(100, '\0');
    expected[0] = 11;
    expected[1] = expected[98] = expected[99] = 1;
    // The score stands low byte first: 0xd2 + 4 * 256 = 1234, which is 1214 plus 10 for each of
    // the two squares placed. The slots follow as kind, colour, star mask and rotation.
    expected += {'\xd2', 4, 0, 0, -1, 1, 0, -1, 3, 1, 4, 0, 0, 1, 0, 0};
    // Nothing has closed the game yet, so the move itself must have written this.
    EXPECT_EQ(data.read(savefile::classicGame), expected);

    const Rows before = rows();
    kill();
    resumeClassic();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(score(), 1234);
    EXPECT_EQ(kinds(), (Kinds{kind::none, kind::corner, kind::single}));
    EXPECT_EQ(piece(1).squares()[2].grid->getPower(), 1);
}

// The star of a placed piece goes to the board with its square, and the slot is saved as empty. An earlier
// version left the star's mark in an empty slot.
TEST_F(Save, APlacedPieceLeavesItsSlotEmpty) {
    std::string save = classicSave({"#"}, {kind::flat2, kind::single, kind::none});
    save[106] = 1;
    // The third slot is empty and still carries a mark, which the next write has to clear to 0.
    save[114] = 4;
    data.write(savefile::classicGame, save);
    resumeClassic();
    ASSERT_EQ(kinds(), (Kinds{kind::flat2, kind::single, kind::none}));
    play(0, 5, 5);

    const std::string written = data.read(savefile::classicGame);
    EXPECT_EQ(std::ranges::count(written.substr(0, 100), 11), 1);
    EXPECT_EQ(written.substr(104), (std::string{-1, 1, 0, -1, 0, 1, 0, 0, -1, 1, 0, -1}));
}

TEST_F(Save, TheTextOfAnEarlierVersionIsRead) {
    start();
    GameLayerData registry;
    // Without a third part, the tray, the text is refused as a whole, though it gives a score and
    // cells.
    put("gameInfo", "120;1,0,11");
    EXPECT_EQ(registry.getOldGameInfoScore(), -1);
    EXPECT_FALSE(registry.loadOldGameInfo());

    put("gameInfo", "120;1,0,11;5&2&0|3|1");
    ASSERT_TRUE(registry.loadOldGameInfo());
    EXPECT_EQ(registry.getSavedGameScore(), 120);
    EXPECT_EQ(Kinds(registry.boardBytes().begin(), registry.boardBytes().begin() + 4), (Kinds{1, 0, 11, -1}));
    const GameLayerData::TrayEntry entry = registry.trayEntries()[0];
    EXPECT_EQ((Kinds{entry.kind, entry.color, entry.powerMask, entry.rotation}), (Kinds{5, 2, 3, -1}));
}

TEST_F(Save, ImpossibleSavesGiveAPlayableGame) {
    // Six odd cells and 94 zeros make a board of 100. The last two cases add 16 bytes, so their
    // length is right and only the values are impossible; the first case is one byte short of 116.
    const std::string oddBlocks = "\x7f\x0a\x35\x80\xff\x5b" + std::string(94, '\0');
    const std::pair<const char*, std::string> saves[]{
        {"cut short", std::string(115, '\1')},
        {"a full board", std::string(116, '\1')},
        {"the largest numbers", oddBlocks + "\xff\xff\xff" + std::string(13, '\x7f')},
        {"the smallest numbers",
         oddBlocks + "\x80\x80\x80\x80\x29\x01\xff\x80\x2a\x01\x80\xfe\x80\x80\x80\x80"},
    };
    for (const auto& [what, bytes] : saves) {
        SCOPED_TRACE(what);
        data.write(savefile::classicGame, bytes);
        resumeClassic();
        for (const Cell* piece : tray().getNextCellsVec())
            EXPECT_FALSE(piece->isVisible() && piece->isTurned()) << "it would cost a rotate power";
        expectPlayable();
    }
}

TEST_F(Save, AnImpossibleOldTextGivesAPlayableGame) {
    put("gameInfo", "500;1,999999999999,x,-7,53;900&1&-1|99999,,&&&,4,5");
    resumeClassic();
    expectPlayable();
}

TEST_F(Save, ImpossibleGeneratorTablesGiveAPlayableGame) {
    // In turn: broken JSON, groups without pieces, ids such as -1 and 2147483647, weights that add
    // up to 0, and weights whose sum, 4294967294, does not fit an int.
    for (
        const char* table : {
            "[not json",
            R"({"id_groups": [[], []], "levels": [{"max": -1, "group_weights": [1, 1]}]})",
            R"({"id_groups": [[-1, 42, 2147483647]], "levels": [{"max": -1, "group_weights": [1]}]})",
            R"({"id_groups": [[1], [2]], "levels": [{"max": -1, "group_weights": [5, -5]}, {"group_weights": [0]}]})",
            R"({"id_groups": [[1], [2]], "levels": [{"max": -1, "group_weights": [2147483647, 2147483647]}]})",
        }) {
        SCOPED_TRACE(table);
        data.write("db/types.json", table);
        // The moves of the round before left a save, and its tray would be resumed in place of a
        // deal from this table.
        data.remove(savefile::classicGame);
        resumeClassic();
        expectPlayable();
        stop();
    }
}

TEST_F(Save, ADealOnAFullBoardComesToAnEnd) {
    startClassic({"#"}, {kind::single, kind::none, kind::none});
    // Cell 0 is already taken by the starting row. The others are filled without a move, so the
    // deal below finds no room for any piece.
    for (int cell = 1; cell < kBoardCells; ++cell)
        board().addBoardGrids(Cell::createGird(), cell % kBoardSide, cell / kBoardSide);
    tray().playDropCellsAnim();
    wait(1);
    EXPECT_EQ(player.state(), bot::State::Lost);
}

TEST_F(Save, TheRegistryForgetsAScreenThatHasGone) {
    startClassic({"#"}, {kind::single, kind::none, kind::none});
    openScreen(eSceneType::Home);
    const auto* registry = GameLayerData::getIntance();
    EXPECT_FALSE(registry->getGameBoard() || registry->getTouchBoard() || registry->getGameLayer());
}

} // namespace
