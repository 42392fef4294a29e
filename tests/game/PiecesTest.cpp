/*
 * Checks the piece and table classes directly, without touches: small inputs go in and exact
 * answers are compared. Shapes are compared as text pictures, and the tables are mostly JSON
 * written in the test, with broken entries mixed in to show what loading skips. The fixture runs
 * start() before each test body, so pools, store and packaged files are used only after it.
 */
#include "BoardTest.h"

#include "game/GameLayerData.h"
#include "game/pieces/CellInfo.h"
#include "game/pieces/CellTypeMgr.h"
#include "game/pieces/GridPool.h"
#include "game/pieces/LevelCellMgr.h"
#include "game/pieces/MilkBoxGrid.h"

#include <set>

using namespace engine;

namespace {

struct Pieces : BoardTest {
    Pieces() { start(); }

    static CellTypeMgr generator(const std::string& table) {
        CellTypeMgr generator;
        generator.initWithData(table);
        return generator;
    }
};

// Draws the top row first, though row 0 is the bottom one, and takes the lowest bit of a mask as
// the left column. Masks 2, 2, 3 from row 0 upwards give "##/.#/.#".
std::string pictureOf(const Cell& piece) {
    std::string picture;
    for (int row = piece.getColGirdsNum() - 1; row >= 0; --row) {
        for (int col = 0; col < piece.getRowGirdsNum(); ++col)
            picture += piece.rowMasks()[row] >> col & 1 ? '#' : '.';
        picture += row > 0 ? "/" : "";
    }
    return picture;
}

TEST_F(Pieces, EveryKindIsAnotherPieceAndEveryTurnIsAKind) {
    const Ref<Cell> piece = Cell::create();
    std::vector<std::string> pictures;
    for (int kind = 0; kind < CellInfo::kKindCount; ++kind) {
        piece->initData(kind, false, 0, Cell::kOwnRotation);
        pictures.push_back(pictureOf(*piece));
    }
    EXPECT_EQ(std::set(pictures.begin(), pictures.end()).size(), 42u);
    // Fixed pictures pin the numbering itself: two kinds that swapped numbers would still pass the
    // count of distinct pictures.
    EXPECT_EQ(pictures[12], "#/#/#/#/#");
    EXPECT_EQ(pictures[26], "##/.#/.#");
    EXPECT_EQ(pictures[39], "##/#./##");

    for (int kind = 0; kind < CellInfo::kKindCount; ++kind) {
        piece->initData(kind, false, 0, Cell::kOwnRotation);
        for (int turn = 0; turn < 4; ++turn) {
            piece->rotate();
            // After a turn the piece must report the kind whose unturned picture it now shows. The
            // fourth turn has to lead back to the starting kind.
            EXPECT_EQ(pictureOf(*piece), pictures.at(piece->getOldType())) << "kind " << kind;
        }
        EXPECT_EQ(piece->getOldType(), kind);
    }
}

TEST_F(Pieces, AReusedSquareKeepsNothingOfItsLastLife) {
    auto* pool = GridPool::getInstance();
    const Ref<Node> parent = Node::create();
    Grid* grid = parent->add(pool->getGrid(1201, 1), {0, 0});
    grid->setIsHighLight(true);
    grid->setOpacity(20);
    frames();
    grid->removeFromParentAndCleanup();

    // The same object must come back, or the checks below would look at another square and prove
    // nothing about reuse.
    ASSERT_EQ(pool->getGrid(gridtype::plain, 0), grid);
    EXPECT_EQ(grid->getPowerNode(), nullptr);
    EXPECT_EQ(grid->childAt(0)->pictureName(), "img/game/block/block_01.png");
    EXPECT_EQ(grid->childAt(0)->opacity(), 255);
    EXPECT_FALSE(grid->childAt(1)->isVisible()) << "the lock";
}

TEST_F(Pieces, AMilkBoxGivesItsBottlesFromTheTop) {
    MilkBoxGrid* box = MilkBoxGrid::create(0, 0, 3);
    for (const int tag : {101, 102, 103})
        EXPECT_EQ(box->lessChilds()->tag(), tag);
    // A call on the emptied box gives null and leaves the count at 0, not below.
    EXPECT_EQ(box->lessChilds(), nullptr);
    EXPECT_EQ(box->getCellTimes(), 0);
}

TEST_F(Pieces, TheGeneratorGoesByBandsAndOverrides) {
    // The 7 is no list and drops out, so the groups count as [1], [2], [3]: weights [0, 5] choose
    // index 1, which is kind 2. A max of -1 leaves a band open upwards.
    CellTypeMgr table = generator(R"({
        "id_groups": [[1], 7, [2], [3]], "star_rate": 1,
        "levels": [{"min": 0, "max": 99, "group_weights": [0, 5]},
                   {"min": 100, "max": 199, "group_weights": [0, 0, 0, 0, 9]},
                   {"min": 150, "max": -1, "group_weights": [0, 0, 1]}],
        "force": [{"need_revive": true, "need_revive_times": 1, "max": 50, "group_weights": [1]},
                  {"is_all": true, "min": 1000, "max": -1, "group_weights": [0, 1]}]})");
    EXPECT_EQ(table.getCanRandomIds(99), Kinds{2});
    EXPECT_EQ(table.getCanRandomIds(100), Kinds{1}) << "no such group, so the first";
    EXPECT_EQ(table.getCanRandomIds(150), Kinds{3}) << "no such group, so the next band";
    EXPECT_EQ(table.getStarRate(), 0);

    // This override wants exactly one revive left and a second argument of at most 50; the loop
    // below misses each condition in turn.
    EXPECT_EQ(table.getForceRandomIds(2000, 50, 1), Kinds{1});
    for (const auto& [later, revivesLeft] : {std::pair{51, 1}, {50, 2}, {50, 0}})
        EXPECT_EQ(table.getForceRandomIds(2000, later, revivesLeft), Kinds{});
    table.setAdsLoadState(true);
    // The is_all override compares the sum of the first two arguments with its min: 900 + 100
    // reaches 1000, 900 + 99 does not. Before the ad state was set, even 2000 + 51 got nothing.
    EXPECT_EQ(table.getForceRandomIds(900, 100, 2), Kinds{2});
    EXPECT_EQ(table.getForceRandomIds(900, 99, 2), Kinds{});
}

TEST_F(Pieces, ThePackagedTableBeginsGentlyAndBringsEveryKindInTime) {
    CellTypeMgr table;
    table.init("db/types.json");
    const auto kindsAt = [&](int score) {
        std::set<int> kinds;
        // Draws are random, so many are gathered; one draw could neither show all kinds nor
        // suggest that one is absent.
        for (int draw = 0; draw < 500; ++draw)
            for (const int kind : table.getCanRandomIds(score))
                kinds.insert(kind);
        return kinds;
    };
    EXPECT_FALSE(kindsAt(0).contains(kind::square3));
    EXPECT_EQ(kindsAt(10'000).size(), 42u);
}

TEST_F(Pieces, PresetMapsAreWalkedRoundWithAStoredCursor) {
    // The 5 in the list is dropped, which leaves two maps, so the stored 2 wraps round to the
    // first one.
    put("cur_map_id", 2);
    LevelCellMgr maps;
    maps.initWithData(R"({"levelMapInfos": [{"nexts": [[1, 2], 0, [3]]}, 5, {"nexts": [[4]]}]})");
    EXPECT_EQ(maps.getNextCellTypes(), Kinds{});

    maps.loadNextlevelMapInfo();
    for (const Kinds& deal : {Kinds{1, 2}, Kinds{3}, Kinds{}})
        EXPECT_EQ(maps.getNextCellTypes(), deal);
    // Only the two deals handed out are counted: the 0 among them is skipped, and the empty answer
    // at the end does not move the cursor.
    EXPECT_EQ(store().getInt("next_id"), 2);
    EXPECT_EQ(store().getInt("cur_map_id"), 1);
    maps.loadNextlevelMapInfo();
    EXPECT_EQ(maps.getNextCellTypes(), Kinds{4});
}

TEST_F(Pieces, TheFirstBandWithTheScoreGivesTheCoins) {
    GameLayerData registry;
    registry.initWithData(R"({"rewardcoin": [{"Lowestscore": 0, "Highestscore": 999, "reward": 5},
                                             {"Lowestscore": 900, "Highestscore": 4999, "reward": 10}]})");
    // The bands overlap from 900 to 999, and 999 takes 5 from the earlier one. A score beyond the
    // last band earns 0.
    for (const auto& [score, coins] : {std::pair{999, 5}, {1000, 10}, {5000, 0}})
        EXPECT_EQ(registry.getRewardCoin(score), coins);
}

} // namespace
