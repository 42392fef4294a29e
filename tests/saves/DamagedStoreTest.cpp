#include "engine/storage/KeyValueStore.h"
#include "support/GameTest.h"

#include <map>

using namespace engine;

namespace {

const std::string kFile = KeyValueStore::kFileName;
const std::string kSetAside = kFile + KeyValueStore::kSetAsideEnding;

// A player's file, damaged as a disk or a loss of power leaves it, and the game launched on it.
class DamagedStoreTest : public GameTest {
protected:
    using Values = std::map<std::string, KeyValueStore::Value>;

    DamagedStoreTest() {
        for (const auto& [key, value] : kProgress)
            put(key, value);
        startAtHome();
        stop();
        sound = data.read(kFile);
    }

    std::size_t entryOf(const std::string& key) const {
        return sound.rfind('<', sound.find('"' + key + '"'));
    }
    std::string withoutEntryOf(const std::string& key) const {
        const std::size_t line = sound.rfind('\n', entryOf(key)) + 1;
        return sound.substr(0, line) + sound.substr(sound.find('\n', line) + 1);
    }

    static Values found() {
        Values values;
        for (const auto& [key, value] : kProgress)
            if (const auto stored = store().get(key))
                values.emplace(key, *stored);
        return values;
    }

    inline static const Values kProgress = {
        {"userCoin", 4321},       {"rotate_num", 7},
        {"bomb_num", 5},          {"refresh_num", 6},
        {"bestScoreNum", 9000},   {"JigsawRecordLevel", 4},
        {"toturialGuided", true}, {"challenge_states", std::string("2024,3,4&1|2024,3,3&1")},
    };
    std::string sound;
};

TEST_F(DamagedStoreTest, TheGameGoesOnWithWhatTheDamageHasNotReached) {
    const std::size_t coins = entryOf("userCoin");
    std::string strayByte = sound;
    strayByte[sound.find('|', entryOf("challenge_states"))] = '\xc3';
    Values withoutCoins = kProgress, withoutDays = kProgress;
    withoutCoins.erase("userCoin");
    withoutDays.erase("challenge_states");

    const struct {
        const char* damage;
        std::string file;
        Values kept;
        std::string coinLabel;
        // As the next commit writes it.
        std::string rewritten;
    } cases[] = {
        {"junk after the end", sound + "\x07<preferences><int key=\"userCoin\" value=\"5\"/>", kProgress,
         "4,321", sound},
        {"cut in the closing element", sound.substr(0, sound.rfind("</") + 5), kProgress, "4,321", sound},
        {"a tail of zeros from the coins on",
         sound.substr(0, coins + 20) + std::string(sound.size() - coins - 20, 0), withoutCoins, "0",
         withoutEntryOf("userCoin")},
        {"a byte that is not UTF-8 in the days", strayByte, withoutDays, "4,321",
         withoutEntryOf("challenge_states")},
    };
    for (const auto& [damage, file, kept, coinLabel, rewritten] : cases) {
        SCOPED_TRACE(damage);
        data.write(kFile, file);
        startThroughSplash();
        EXPECT_EQ(currentScreen(), eSceneType::Home);
        EXPECT_EQ(textOf("coin_num"), coinLabel);
        EXPECT_EQ(found(), kept);
        EXPECT_EQ(data.read(kSetAside), file);
        EXPECT_EQ(data.read(kFile), rewritten);

        restart();
        EXPECT_EQ(found(), kept);
        EXPECT_FALSE(data.has(kSetAside + "2")) << "what was kept is in a sound file";
        stop();
        data.remove(kSetAside);
    }
}

} // namespace
