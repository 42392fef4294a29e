/*
 * Checks that stored values survive from run to run, and that a damaged file costs as little as
 * possible. Here restart() stands for the end of one run and the start of the next, and what has
 * not been flushed is written then. A damaged file is read for what can be saved, stays in place
 * until the next write, and is then kept under a set-aside name. DamagedFileTest takes a file the
 * store itself has written and breaks it in known places.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/storage/Files.h"
#include "support/Planted.h"
#include "support/ReadOnlyFolder.h"
#include "support/StorageTest.h"

#include <climits>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

using namespace engine;

namespace {

using KeyValueStoreTest = StorageTest;

const std::string kFile = KeyValueStore::kFileName;
// The first set-aside name; when it is taken, the next ones add 2, 3 and so on.
const std::string kSetAside = kFile + KeyValueStore::kSetAsideEnding;

TEST_F(KeyValueStoreTest, ValuesComeBackInTheNextRunWithTheirTypes) {
    // Serves as key and as value. Raw line breaks and tabs in an XML attribute are read back as
    // spaces, so they must be escaped, as must the quotes and the text that already looks like an
    // escape.
    const std::string awkward = " <a b=\"&amp;\">\r\n\t日本語 😀 ";
    store().setBool("sound", false);
    store().setInt("coins", INT_MIN);
    store().setString(awkward, awkward);
    store().setString("empty", "");
    store().setInt("dropped", 1);
    store().remove("dropped");
    restart();

    EXPECT_FALSE(store().getBool("sound", true));
    EXPECT_EQ(store().getInt("coins"), INT_MIN);
    EXPECT_EQ(store().getString(awkward), awkward);
    // A stored empty string is a value and wins over the fallback.
    EXPECT_EQ(store().getString("empty", "fallback"), "");
    EXPECT_EQ(store().getInt("dropped", 7), 7);
    // "sound" holds a bool, and asking for another type gives the fallback instead of a
    // conversion.
    EXPECT_EQ(store().getInt("sound", 7), 7);
}

TEST_F(KeyValueStoreTest, OnlyAFlushAfterAChangeWrites) {
    store().setInt("coins", 5);
    EXPECT_FALSE(data.has(kFile));
    store().flush();
    EXPECT_TRUE(data.has(kFile));

    // With the file gone, a write would show. Setting the value it already has is no change, so
    // the flush has nothing to do.
    data.remove(kFile);
    store().setInt("coins", 5);
    store().flush();
    EXPECT_FALSE(data.has(kFile));
}

TEST_F(KeyValueStoreTest, AWriteThatFailedIsTriedAgainAtTheEndOfTheRun) {
    std::optional<ReadOnlyFolder> readOnly(data.path());
    store().setInt("coins", 5);
    store().flush();
    ASSERT_FALSE(data.has(kFile));

    readOnly.reset();
    // No flush is asked for again: the failed one must have left the change marked as unsaved for
    // the end of the run to write it.
    restart();
    EXPECT_EQ(store().getInt("coins"), 5);
}

TEST_F(KeyValueStoreTest, NothingComesBackAfterAClear) {
    store().setInt("coins", 5);
    store().flush();
    store().setInt("bombs", 2);
    // This has to drop both the saved file and the value that was never flushed; the end of the
    // run must not bring either back.
    store().clear();
    restart();
    EXPECT_FALSE(data.has(kFile));
}

TEST_F(KeyValueStoreTest, EveryUnreadableFileIsKeptAside) {
    // The length of 3 is given because the text starts with a zero byte, where a plain literal
    // would end.
    const std::string cases[] = {"", std::string("\0\xff\x01", 3), "<other/>"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Ends the previous store before its file is replaced, so that a new one reads this case.
        restart();
        data.write(kFile, cases[i]);
        EXPECT_EQ(store().getInt("coins", -1), -1);
        store().setInt("coins", 9);
        store().flush();
        // The files kept in earlier rounds stay, so the names go up: no number for the first case,
        // then 2, then 3.
        const std::string keptAs = kSetAside + (i == 0 ? "" : std::to_string(i + 1));
        EXPECT_EQ(data.read(keptAs), cases[i]);
        EXPECT_TRUE(log.has(keptAs));
    }
}

// Whatever else stands under the name that a damaged file would be kept under is not the player's: the file
// is kept under the next, and every later run saves. Also when the name is taken only once it has been
// chosen.
TEST_F(KeyValueStoreTest, ADamagedFileIsKeptUnderANameWhereNothingStands) {
    // Cut off after a whole entry, so the coins can still be read.
    const std::string damaged = "<preferences><int key=\"coins\" value=\"7\"/><";
    std::vector<std::pair<std::string, planted::Plant>> obstacles(std::begin(planted::kNotFiles),
                                                                  std::end(planted::kNotFiles));
    // Has no plant function: its obstacle is written further down, after the store has read the
    // damaged file.
    obstacles.emplace_back("a file, once the name is chosen", nullptr);
    for (const auto& [what, plant] : obstacles) {
        SCOPED_TRACE(what);
        restart();
        data.write(kFile, damaged);
        if (plant) {
            ASSERT_TRUE(plant(data.path(kSetAside)));
        }
        restart();
        EXPECT_EQ(store().getInt("coins"), 7);
        // The read above has already settled on a name, so the flush must notice that it has been
        // taken since and move on to the next.
        if (!plant)
            data.write(kSetAside, "someone's");
        const auto obstacle = planted::typeAt(data.path(kSetAside));
        store().setInt("coins", 8);
        store().flush();
        EXPECT_EQ(data.read(kSetAside + "2"), damaged);
        EXPECT_TRUE(log.has(kSetAside + "2"));
        EXPECT_EQ(planted::typeAt(data.path(kSetAside)), obstacle);
        // Two more runs show that the obstacle, which is still there, does not stop later saves.
        restart();
        store().setInt("coins", 9);
        restart();
        EXPECT_EQ(store().getInt("coins"), 9);
        // Both names must be free and the log empty, or the next round could pass on what this one
        // left.
        std::filesystem::remove(data.path(kSetAside));
        std::filesystem::remove(data.path(kSetAside + "2"));
        log.clear();
    }
}

// A file as the store writes it, with values of every type and characters that are escaped, to be damaged.
class DamagedFileTest : public KeyValueStoreTest {
protected:
    using Values = std::map<std::string, KeyValueStore::Value>;

    DamagedFileTest() {
        for (const auto& [key, value] : kValues)
            store().set(key, value);
        store().flush();
        // A copy of the undamaged file, from which the tests cut their cases.
        sound = data.read(kFile);
        restart();
    }

    // Where the entry of the key begins, and where it ends.
    std::pair<std::size_t, std::size_t> entry(const std::string& key) const {
        // Looks for the key in quotes, then back to the nearest < and on to the nearest >. The key
        // must be in the file, and this works for "name" only because the < and > in its value are
        // written escaped.
        const std::size_t middle = sound.find("\"" + key + "\"");
        return {sound.rfind('<', middle), sound.find('>', middle) + 1};
    }

    static Values without(std::initializer_list<std::string> lost) {
        Values values = kValues;
        for (const std::string& key : lost)
            values.erase(key);
        return values;
    }

    static Values found() {
        Values values;
        // Asks for the known keys alone, so an entry that should not exist has to be checked for
        // separately.
        for (const auto& [key, value] : kValues)
            if (const auto stored = store().get(key))
                values.emplace(key, *stored);
        return values;
    }

    // The cases below count on the file holding these in order of their keys: a cut at "coins"
    // loses it and all that follow. A new key changes the lists of what is lost.
    inline static const Values kValues = {
        {"best", 12800},    {"coins", 350},  {"name", std::string("Hé <&> ┃\n")},
        {"rotate_num", -1}, {"shake", true}, {"tutorial", false},
    };
    std::string sound;
};

TEST_F(DamagedFileTest, EveryEntryThatTheDamageHasNotReachedIsKept) {
    const auto [coins, afterCoins] = entry("coins");
    const auto [name, afterName] = entry("name");
    // As long as the entry it replaces, so everything after it stays at its old offset.
    const std::string zeros(afterCoins - coins, '\0');
    const std::string lostBlock = sound.substr(0, coins) + zeros + sound.substr(afterCoins);
    std::string strayByte = sound;
    // The byte 0xff occurs nowhere in valid UTF-8.
    strayByte[afterName - 5] = '\xff';
    std::string strayReference = sound, cutReference = sound;
    // The first semicolon after the start of the entry ends an escaped character in its value;
    // this case puts stray bytes there, the next one a space.
    strayReference.replace(sound.find(';', name), 1, "\xf8\xfe\xff");
    cutReference[sound.find(';', name)] = ' ';
    // Whole entries that follow the end of the file, as remains of a longer one would. They must
    // neither turn the coins from 350 into 1 nor add "gone".
    const std::string stale = "<int key=\"coins\" value=\"1\"/><int key=\"gone\" value=\"1\"/>";

    const struct {
        const char* damage;
        std::string file;
        Values kept;
    } cases[] = {
        {"cut in the middle of an entry", sound.substr(0, coins + 12),
         without({"coins", "name", "rotate_num", "shake", "tutorial"})},
        {"cut after an entry", sound.substr(0, afterCoins),
         without({"name", "rotate_num", "shake", "tutorial"})},
        {"junk after the end", sound + "\x01junk" + stale, kValues},
        {"zeros after the end", sound + std::string(4096, '\0'), kValues},
        {"a tail of zeros", sound.substr(0, coins + 7) + std::string(sound.size() - coins - 7, '\0'),
         without({"coins", "name", "rotate_num", "shake", "tutorial"})},
        {"a block of zeros", lostBlock, without({"coins"})},
        {"a byte that is not UTF-8", strayByte, without({"name"})},
        {"bytes that are not UTF-8 in a character reference", strayReference, without({"name"})},
        {"a character reference without its end", cutReference, without({"name"})},
        {"junk between entries",
         sound.substr(0, afterCoins) + "\xfe\xff<junk \" >" + sound.substr(afterCoins), kValues},
        {"no beginning", sound.substr(coins + 3), without({"best", "coins"})},
    };
    for (const auto& [damage, file, kept] : cases) {
        SCOPED_TRACE(damage);
        data.write(kFile, file);
        restart();
        EXPECT_EQ(found(), kept);
        EXPECT_FALSE(store().contains("gone"));
        EXPECT_EQ(data.read(kFile), file) << "a run that dies now leaves the file to be read again";

        // Nothing was set in this run, yet the flush writes, because the damage itself calls for a
        // sound file.
        store().flush();
        EXPECT_EQ(data.read(kSetAside), file);
        restart();
        EXPECT_EQ(found(), kept) << "the values that were kept are written as a sound file";
        // A second set-aside file would mean that the rewritten one was taken for damaged too.
        EXPECT_FALSE(data.has(kSetAside + "2"));
        data.remove(kSetAside);
    }
}

TEST_F(DamagedFileTest, ASoundFileIsReadAsItIsAndLeftAlone) {
    EXPECT_EQ(found(), kValues);
    // Unlike after damage, a flush without a change leaves the file as it is.
    store().flush();
    EXPECT_EQ(data.read(kFile), sound);
    EXPECT_FALSE(data.has(kSetAside));
}

TEST_F(KeyValueStoreTest, ADamagedEntryLosesOnlyItself) {
    // The first number is too large for an int and the second entry has no key; neither may cost
    // the third.
    data.write(kFile, R"(<preferences><int key="best" value="99999999999"/><int value="1"/>
                         <int key="coins" value="5"/></preferences>)");
    EXPECT_FALSE(store().contains("best"));
    // Without a flush, the end of the run sets the damaged file aside and writes what was saved
    // from it.
    restart();
    EXPECT_EQ(store().getInt("coins"), 5);
    EXPECT_TRUE(data.has(kSetAside));
}

} // namespace
