/*
 * Starts the game on classic and daily saves filled with damaged bytes and checks which of them
 * are taken for a game. The file is written while the game is stopped, then loaded explicitly, and
 * the game is stopped again before the next file.
 */
#include "challenge/DailyChallengeMgr.h"
#include "game/GameLayerData.h"
#include "support/GameTest.h"

#include <random>

namespace {

using DamagedSavesTest = GameTest;

// The standard fixes the output of mt19937, so a seed gives the same bytes everywhere and a
// failing one can be repeated. The cast keeps the low eight bits of each number.
std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 chance(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(chance());
    return bytes;
}

// Damage such as a disk leaves: nothing that the game could have saved is taken for a game.
TEST_F(DamagedSavesTest, ADamagedClassicSaveIsNotResumed) {
    put("toturialGuided", true);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        data.write("SaveGame.data", randomBytes(116, seed));
        startAtHome();
        GameLayerData::getIntance()->loadGameInfo();
        EXPECT_FALSE(GameLayerData::getIntance()->hasGameSaveStatus()) << seed;
        stop();
    }
    EXPECT_TRUE(log.has("SaveGame.data holds no game"));
}

TEST_F(DamagedSavesTest, ADamagedDayFileLeavesTheDayToItsPreparedBoard) {
    put("toturialGuided", true);
    put("game_challenge_infos", std::string("2024,3,5;100"));
    std::string saved(100, '\0');
    saved[0] = 1;
    saved[57] = 3;
    // Each file has 103 bytes, so the length alone cannot decide. A board of zeros is refused with
    // a tail of zeros but taken with the last tail. The tail that contains a zero byte needs its
    // length given, or the string would end there.
    const struct {
        std::string file;
        bool taken;
    } cases[] = {{std::string(103, '\0'), false},
                 {randomBytes(103, 7), false},
                 {saved + std::string("\x05\xff\0", 3), true},
                 {std::string(100, '\0') + "\x05\x0c\xff", true}};
    for (const auto& [file, taken] : cases) {
        data.write("challenge20240305", file);
        startAtHome();
        auto* challenges = DailyChallengeMgr::getInstance();
        challenges->loadGameChallengeDescBinary("2024,3,5");
        const ChallengeInfo* game = challenges->getGameChallengeInfo("2024,3,5");
        // The day is known in each case; a refused file merely leaves its board empty.
        ASSERT_TRUE(game);
        EXPECT_EQ(!game->board.empty(), taken) << testing::PrintToString(file);
        stop();
    }
}

} // namespace
