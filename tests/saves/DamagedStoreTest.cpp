/*
 * Damages the key-value file in several ways, launches the game on it and checks the values that
 * survive, the copy set aside and the file written in its place. The fixture has the game write
 * the file itself and keeps its text in sound, from which the damaged files and the expected ones
 * are cut. A further start shows whether the repair lasts.
 */
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFiles.h"
#include "support/GameTest.h"
#include "support/Unreadable.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>

using namespace engine;

namespace {

const std::string kFile = KeyValueStore::kFileName;
// Built from kFile, so it must stay below it: objects in one file are initialized in the order in
// which they stand.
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

    // The quotes keep a key from matching inside a longer one. The key must be in the file: for a
    // missing one, the search would run back from the end and return the last element instead.
    std::size_t entryOf(const std::string& key) const {
        return sound.rfind('<', sound.find('"' + key + '"'));
    }
    // Removes the whole line, newline included, and so relies on each entry having a line of its
    // own.
    std::string withoutEntryOf(const std::string& key) const {
        const std::size_t line = sound.rfind('\n', entryOf(key)) + 1;
        return sound.substr(0, line) + sound.substr(sound.find('\n', line) + 1);
    }

    // Looks up only the keys of kProgress, because the game may store others as well.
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
    // 0xC3 opens a two-byte UTF-8 character, but the "2" of the next date follows it, which cannot
    // continue one.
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
        // Frees the name for the next case, whose file would otherwise be set aside under another
        // one.
        data.remove(kSetAside);
    }
}

// It may hold all that the player has: nothing is saved over it, nor anything that must agree with it, until
// a run can read it again.
TEST_F(DamagedStoreTest, AStoreThatCannotBeReadIsNeitherReplacedNorSavedOver) {
    const auto folder = [this] {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            if (entry.is_regular_file() && entry.path() != data.path(kFile))
                contents[entry.path().filename()] = data.read(entry.path().filename().string());
        return contents;
    };
    for (const auto& [way, canTry] : unreadable::kWays) {
        SCOPED_TRACE(way);
        if (!canTry) {
            std::printf("not tried as root, whom %s does not stop\n", way);
            continue;
        }
        // The flag is true for the second entry of kWays; the same flag must go to make, isAsMade
        // and restore.
        unreadable::make(data.path(kFile), way == unreadable::kWays[1].first);
        const auto before = folder();
        startThroughSplash();
        // A change gives the game something to save, both in the next frames and on exit. After
        // the restore the coins are 4321 again, not 5.
        put("userCoin", 5);
        frames();
        stop();
        EXPECT_TRUE(log.has("cannot read " + data.path(kFile)));
        EXPECT_TRUE(log.has("Nothing is saved in this run"));
        EXPECT_TRUE(unreadable::isAsMade(data.path(kFile), way == unreadable::kWays[1].first));
        EXPECT_FALSE(data.has(kSetAside));
        EXPECT_EQ(folder(), before);

        unreadable::restore(data.path(kFile), way == unreadable::kWays[1].first);
        restart();
        EXPECT_EQ(found(), kProgress);
        EXPECT_EQ(data.read(kFile), sound);
        stop();
    }
}

// A real store is a few KB. Of a huge one, no more is read than a store can be, and it is set aside by a
// rename, not copied.
TEST_F(DamagedStoreTest, AHugeStoreIsReadNoFurtherThanAStoreCanBeAndIsSetAsideWhole) {
    // Growing a file fills it with zeros after its old content, so the entries still stand at the
    // front.
    std::filesystem::resize_file(data.path(kFile), 3 * SaveFiles::kMostBytes);
    struct stat original {};
    ASSERT_EQ(::stat(data.path(kFile).c_str(), &original), 0);
    startThroughSplash();
    EXPECT_EQ(found(), kProgress) << "what stands within the first bytes is kept";
    EXPECT_EQ(data.read(kFile), sound);
    struct stat aside {};
    ASSERT_EQ(::stat(data.path(kSetAside).c_str(), &aside), 0);
    // A rename keeps the inode, whereas a copy would be a new file with another number.
    EXPECT_EQ(aside.st_ino, original.st_ino);
    EXPECT_EQ(aside.st_size, original.st_size);
}

} // namespace
