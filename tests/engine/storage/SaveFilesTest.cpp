#include "engine/storage/SaveFiles.h"
#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "support/StorageTest.h"

using namespace engine;

namespace {

class SaveFilesTest : public StorageTest {
protected:
    SaveFilesTest() {
        data.write("board", "a");
        data.write("level", "in play");
        store().setInt("coins", 1);
        store().flush();
    }

    static void makeAMove() {
        saves().write("board", Bytes{'b'});
        saves().remove("level");
        store().setInt("coins", 2);
        store().flush();
    }

    // What a run finds that follows a kill at this moment.
    std::string afterKill() {
        const TempFolder asItWas;
        asItWas.copyFrom(data);
        restart();
        data.copyFrom(asItWas);
        const std::string coins = std::to_string(store().getInt("coins"));
        return coins + data.read("board") + data.read("level");
    }
};

TEST_F(SaveFilesTest, ACommitThatCannotBePreparedChangesNoFileAndIsStillRead) {
    files().createFolder("preferences.xml.new.tmp");
    makeAMove();
    EXPECT_EQ(saves().read("board"), Bytes{'b'});
    EXPECT_TRUE(saves().read("level").empty());
    EXPECT_FALSE(data.has("board.new"));
    EXPECT_EQ(afterKill(), "1ain play");
}

TEST_F(SaveFilesTest, ACommitThatWasCutShortIsFinishedByTheNextRun) {
    data.remove("preferences.xml");
    files().createFolder("preferences.xml");
    makeAMove();
    ASSERT_EQ(data.read("board"), "b");

    store().setInt("coins", 3);
    store().flush();
    files().removeFolder("preferences.xml");
    EXPECT_EQ(afterKill(), "2b") << "a later commit must leave the prepared files alone";
    EXPECT_FALSE(data.has(SaveFiles::kJournalName));
}

TEST_F(SaveFilesTest, AFailedCommitIsTriedAgainByItselfAWhileLater) {
    struct VirtualClock {
        VirtualClock() { Clock::makeVirtual(0); }
        ~VirtualClock() { Clock::makeReal(); }
    } clock;
    const auto endFrames = [](double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.1) {
            Clock::advance(0.1);
            store().flush();
        }
    };
    files().createFolder("preferences.xml.new.tmp");
    makeAMove();
    const std::size_t failures = log.errors().size();
    ASSERT_GT(failures, 0u);

    files().removeFolder("preferences.xml.new.tmp");
    endFrames(SaveFiles::kRetryMillis / 1000.0 - 0.2);
    EXPECT_EQ(log.errors().size(), failures) << "no try in every frame";
    EXPECT_EQ(data.read("board"), "a");
    endFrames(0.3);
    EXPECT_EQ(afterKill(), "2b");
}

TEST_F(SaveFilesTest, AJournalReachesNothingOutsideTheFolder) {
    packaged.write("picture", "kept");
    data.write(SaveFiles::kJournalName, "\n-\n-" + packaged.path("picture") + "\n+board\n?level");
    EXPECT_EQ(afterKill(), "1ain play");
    EXPECT_TRUE(packaged.has("picture"));
}

} // namespace
