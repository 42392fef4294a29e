#include "engine/storage/KeyValueStore.h"

#include "engine/storage/Files.h"
#include "support/StorageTest.h"

#include <climits>

using namespace engine;

namespace {

using KeyValueStoreTest = StorageTest;

const std::string kFile = KeyValueStore::kFileName;
const std::string kSetAside = kFile + KeyValueStore::kSetAsideEnding;

TEST_F(KeyValueStoreTest, ValuesComeBackInTheNextRunWithTheirTypes) {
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
    EXPECT_EQ(store().getString("empty", "fallback"), "");
    EXPECT_EQ(store().getInt("dropped", 7), 7);
    EXPECT_EQ(store().getInt("sound", 7), 7);
}

TEST_F(KeyValueStoreTest, OnlyAFlushAfterAChangeWrites) {
    store().setInt("coins", 5);
    EXPECT_FALSE(data.has(kFile));
    store().flush();
    EXPECT_TRUE(data.has(kFile));

    data.remove(kFile);
    store().setInt("coins", 5);
    store().flush();
    EXPECT_FALSE(data.has(kFile));
}

TEST_F(KeyValueStoreTest, AWriteThatFailedIsTriedAgainAtTheEndOfTheRun) {
    data.write(kFile + ".tmp/obstacle", "");
    store().setInt("coins", 5);
    store().flush();
    ASSERT_FALSE(data.has(kFile));

    files().removeFolder(kFile + ".tmp");
    restart();
    EXPECT_EQ(store().getInt("coins"), 5);
}

TEST_F(KeyValueStoreTest, NothingComesBackAfterAClear) {
    store().setInt("coins", 5);
    store().flush();
    store().setInt("bombs", 2);
    store().clear();
    restart();
    EXPECT_FALSE(data.has(kFile));
}

TEST_F(KeyValueStoreTest, EveryUnreadableFileIsKeptAside) {
    const std::pair<std::string, std::string> cases[] = {
        {"<preferences><int key=\"coins\" value=\"5\"/><int ke", kSetAside},
        {std::string("\0\xff\x01", 3), kSetAside + "2"},
        {"<other/>", kSetAside + "3"},
    };
    for (const auto& [content, keptAs] : cases) {
        restart();
        data.write(kFile, content);
        EXPECT_EQ(store().getInt("coins", -1), -1);
        store().setInt("coins", 9);
        store().flush();
        EXPECT_EQ(data.read(keptAs), content);
        EXPECT_TRUE(log.has(keptAs));
    }
}

TEST_F(KeyValueStoreTest, ADamagedEntryLosesOnlyItself) {
    data.write(kFile, R"(<preferences><int key="best" value="99999999999"/><int value="1"/>
                         <int key="coins" value="5"/></preferences>)");
    EXPECT_FALSE(store().contains("best"));
    restart();
    EXPECT_EQ(store().getInt("coins"), 5);
    EXPECT_TRUE(data.has(kSetAside));
}

} // namespace
