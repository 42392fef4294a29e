/*
 * Plays the game while its save folder refuses writes, holds files that cannot be read or has
 * something planted in it, and checks what is on disk afterwards. The fixture leaves saved games
 * of three modes, with a classic game open. The shared helpers take the kind of trouble as a type,
 * put it in force, play, lift it and compare the folder with a copy made before. A restart after a
 * kill then shows what had really reached the disk, since no orderly exit can save anything more.
 */
#include "activity/ActivityConfigInfo.h"
#include "activity/ActivityConfigMgr.h"
#include "app/GameData.h"
#include "bot/Bot.h"
#include "bot/Games.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFiles.h"
#include "jigsaw/Bot.h"
#include "jigsaw/JigsawGameData.h"
#include "pack/Packs.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/ReadOnlyFolder.h"
#include "support/Unreadable.h"

#include <sys/stat.h>

#include <filesystem>
#include <set>

using namespace engine;

namespace {

class BadFolderTest : public GameTest {
protected:
    // The member player is already built when this body runs, although it is declared last. The
    // classic game is opened last because the tests go on playing the game that is on the screen.
    BadFolderTest() {
        answer("getRemoteStringValue:event_online", std::string("1-1-1-240301-240401"));
        put("LuckySpin_last_day", 20240305);
        put("jigsaw_toturial_lv1", false);
        bot::openEventLevel(*this, 1, 1, 1);
        player.playToEnd(2);
        bot::openChallenge(*this, "2024,3,5", 1);
        player.playToEnd(2);
        bot::openClassic(*this, 1);
        player.playToEnd(2);
    }

    // Maps each file name to its whole content, so that two equal results mean no file was added,
    // removed or changed.
    std::map<std::string, std::string> folder() const {
        std::map<std::string, std::string> contents;
        for (const auto& file : std::filesystem::directory_iterator(data.path()))
            contents[file.path().filename()] = data.read(file.path().filename().string());
        return contents;
    }

    // Returns the classic game's score.
    int playEveryMode() {
        // Needs a classic game on the screen, as this first play continues it. The later modes
        // leave that screen, which is why the score is taken here and compared once the game is
        // opened again.
        const int score = player.playToEnd(3).score;
        bot::openChallenge(*this, "2024,3,5", 2);
        EXPECT_EQ(player.playToEnd(3).moves, 3);
        bot::openEventLevel(*this, 1, 1, 2);
        EXPECT_TRUE(bot::Bot(*this, bot::planner(1)).playToEnd().won());
        jigsaw::Bot puzzler(*this);
        puzzler.open(1);
        puzzler.solve();
        // The solved puzzle is recorded some time after the last piece, so the trip to the
        // background waits for it.
        waitUntil([] { return JigsawGameData::getInstance()->getRecordLevel() == 2; });
        background();
        foreground();
        EXPECT_EQ(openSavedClassic(), score) << "the game that could not be saved goes on within the run";
        return score;
    }

    template <class Trouble, class Argument>
    void expectNothingLostTo(Argument argument) {
        const auto before = folder();
        // The key-value file, the saves of three modes and the lock.
        ASSERT_EQ(before.size(), 5u);
        // An optional lets the trouble be lifted in the middle of the function, while the game is
        // still running.
        std::optional<Trouble> trouble(argument);
        const int score = playEveryMode();
        trouble.reset();
        EXPECT_EQ(folder(), before);
        EXPECT_TRUE(log.has("cannot write"));

        // Going to the background makes the game save what it held in memory. The kill that
        // follows rules out a save on exit.
        background();
        restartAfterKill();
        EXPECT_EQ(openSavedClassic(), score) << "what was held is saved once the disk takes it";
        EXPECT_EQ(ActivityConfigMgr::getInstance()->getCurActivityLevel(), 2);
    }

    // Without a change, a trip to the background or an exit to save it.
    template <class Trouble, class Argument>
    void expectSavedSoonAfterTheTroubleTo(Argument argument) {
        const auto before = folder();
        std::optional<Trouble> trouble(argument);
        const int score = player.playToEnd(3).score;
        // Equal contents here prove that the moves had not been saved before the trouble ended;
        // otherwise the later difference would show nothing.
        ASSERT_EQ(folder(), before);
        trouble.reset();
        // One whole retry interval and half a second more, so that a retry falls due after the
        // trouble is over.
        wait(SaveFiles::kRetryMillis / 1000.0 + 0.5);
        EXPECT_NE(folder(), before);

        restartAfterKill();
        EXPECT_EQ(openSavedClassic(), score);
    }

    // The pack is small enough for a full disk to take it, but not what it unpacks to.
    template <class Trouble, class Argument>
    void expectAPackToLeaveNothingUnder(Argument argument) {
        HttpsServer server;
        // The goal 777 marks the downloaded set, so a level with another goal cannot have come
        // from this pack.
        const engine::Bytes levels = ActivityConfigInfo{.level = 1, .scoreGoal = 777}.record();
        server.serve("/Plankor/7-1.zip",
                     {.body = zipOf({{"event_7.bin", std::string(levels.begin(), levels.end())},
                                     {"eventFixed_7.txt", std::string(2000, '1')}})});
        writeServerSettings(data, server.url(), server.certificate());
        answer("getRemoteStringValue:event_online", std::string("7-1-1-240301-240401"));
        restart();
        const auto names = [this] {
            std::set<std::string> found;
            for (const auto& entry : std::filesystem::directory_iterator(data.path()))
                found.insert(entry.path().filename());
            return found;
        };
        // Taken after the restart and before the download, so files that the start itself makes
        // are not blamed on the pack.
        const std::set<std::string> before = names();

        std::optional<Trouble> trouble(argument);
        ActivityConfigMgr* schedule = ActivityConfigMgr::getInstance();
        schedule->download();
        // Frames must run during the wait, because the download works on another thread while the
        // game goes on in this one.
        waitForThread([&] {
            frames();
            return !schedule->isDownloading();
        });
        trouble.reset();
        EXPECT_LE(schedule->getCurActivityId(), 5) << "a built-in set is played";
        EXPECT_NE(schedule->getActivityConfigInfo(1)->scoreGoal, 777);
        // Only new names count as left behind. Contents may change, and a file may go.
        for (const std::string& name : names())
            EXPECT_TRUE(before.contains(name)) << name << " is left";
    }

    bot::Bot player{*this};
};

// There is room for any saved game, but not for the key-value file that belongs with it.
TEST_F(BadFolderTest, OnAFullDiskTheGamePlaysOnAndTheOldFilesStay) {
    expectNothingLostTo<FullDisk>(400);
}

TEST_F(BadFolderTest, InAFolderThatTurnsReadOnlyTheGamePlaysOnAndTheOldFilesStay) {
    expectNothingLostTo<ReadOnlyFolder>(data.path());
}

TEST_F(BadFolderTest, WhatWasPlayedOnAFullDiskIsSavedSoonAfterThereIsRoom) {
    expectSavedSoonAfterTheTroubleTo<FullDisk>(400);
}

TEST_F(BadFolderTest, WhatWasPlayedInAReadOnlyFolderIsSavedSoonAfterItTakesWritesAgain) {
    expectSavedSoonAfterTheTroubleTo<ReadOnlyFolder>(data.path());
}

TEST_F(BadFolderTest, ADamagedFileInAReadOnlyFolderIsKeptAsideOnceTheFolderTakesWritesAgain) {
    const std::string file = KeyValueStore::kFileName;
    stop();
    const std::string damaged = data.read(file) + "\x01junk";
    data.write(file, damaged);
    std::optional<ReadOnlyFolder> readOnly(data.path());
    startThroughSplash();
    // Setting the damaged file aside needs a write to the folder, so until then it must stay under
    // its own name, byte for byte.
    EXPECT_EQ(data.read(file), damaged);
    readOnly.reset();
    wait(SaveFiles::kRetryMillis / 1000.0 + 0.5);

    const std::string aside = file + KeyValueStore::kSetAsideEnding;
    restartAfterKill();
    EXPECT_EQ(data.read(aside), damaged);
    // A second damaged file would be set aside under the same name with "2" added. None is there,
    // so the restart read the new file without finding damage.
    EXPECT_FALSE(data.has(aside + "2")) << "the file that took its place is sound";
    EXPECT_EQ(store().getInt("LuckySpin_last_day"), 20240305);
}

TEST_F(BadFolderTest, APackThatArrivesOnAFullDiskLeavesNothing) {
    expectAPackToLeaveNothingUnder<FullDisk>(1000);
    EXPECT_TRUE(log.has("Notify: 8__7000"));
}

// The notice in the log differs from the one for a full disk, so the two failures can be told
// apart.
TEST_F(BadFolderTest, APackThatArrivesInAReadOnlyFolderLeavesNothing) {
    expectAPackToLeaveNothingUnder<ReadOnlyFolder>(data.path());
    EXPECT_TRUE(log.has("Notify: 5__0"));
}

// Whoever else can write to the folder may have planted something under every temporary name that a save
// takes: a link that leads out of it, or a pipe that would keep a writer waiting.
TEST_F(BadFolderTest, NothingIsWrittenThroughWhatStandsUnderATemporaryName) {
    namespace fs = std::filesystem;
    // With two endings for each of the four saves and one for the journal, nine names are
    // occupied.
    const char* saves[] = {"preferences.xml", "SaveGame.data", "challenge20240305", "EventSave.data"};
    std::vector<std::string> names = {SaveFiles::kJournalName + std::string(".tmp")};
    for (const char* save : saves)
        for (const char* ending : {".tmp", ".new.tmp"})
            names.push_back(save + std::string(ending));
    const TempFolder elsewhere;
    for (const bool pipes : {false, true}) {
        SCOPED_TRACE(pipes ? "pipes" : "links");
        for (const std::string& name : names) {
            // Each link gets an existing target with known content. A save that wrote through the
            // link would change "kept".
            elsewhere.write(name, "kept");
            if (pipes)
                ASSERT_EQ(mkfifo(data.path(name).c_str(), 0600), 0) << name;
            else
                fs::create_symlink(elsewhere.path(name), data.path(name));
        }
        const int score = playEveryMode();
        background();
        for (const std::string& name : names)
            EXPECT_EQ(elsewhere.read(name), "kept") << name;
        for (const char* save : saves) {
            // symlink_status looks at the entry itself and does not follow it, so a link or pipe
            // moved into a save's place would be noticed. A save may be missing, as that of an
            // event level goes when the level is won.
            const fs::file_type type = fs::symlink_status(data.path(save)).type();
            EXPECT_TRUE(type == fs::file_type::regular || type == fs::file_type::not_found) << save;
        }
        // Those that no save has needed yet.
        for (const std::string& name : names)
            fs::remove(data.path(name));
        // Besides checking the save, this brings the classic game back to the screen, where
        // playEveryMode expects it in the second round.
        restartAfterKill();
        EXPECT_EQ(openSavedClassic(), score);
    }
}

// A save that is there but cannot be read is not taken for none: it is kept as it is, and costs this run that
// save alone.
TEST_F(BadFolderTest, ASaveThatCannotBeReadIsKeptAsItIsAndTheOthersAreSaved) {
    int score = GameData::getInstance()->getCurScoreNum();
    stop();
    // The event level is won in each run, and its save goes unless it is kept.
    for (const char* name : {"EventSave.data", "challenge20240305", "SaveGame.data"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(data.has(name));
        const std::string saved = data.read(name);
        const std::string store = data.read(KeyValueStore::kFileName);
        unreadable::make(data.path(name), false);
        startThroughSplash();
        bot::openClassic(*this, 1);
        const int played = playEveryMode();
        // While SaveGame.data cannot be read, the classic game played is one that will not be
        // kept. The score to expect at the end is therefore still that of the round before, which
        // the restored file holds.
        if (name != std::string("SaveGame.data"))
            score = played;
        background();
        stop();
        // The checks come after stop, so that a save made on exit would be caught too.
        EXPECT_TRUE(log.has(data.path(name) + " is kept as it is"));
        EXPECT_TRUE(unreadable::isAsMade(data.path(name), false));
        EXPECT_NE(data.read(KeyValueStore::kFileName), store) << "the other saves are saved";
        unreadable::restore(data.path(name), false);
        EXPECT_EQ(data.read(name), saved);
    }
    startThroughSplash();
    EXPECT_EQ(openSavedClassic(), score);
}

TEST_F(BadFolderTest, TheGameStartsFromAReadOnlyFolder) {
    const int score = GameData::getInstance()->getCurScoreNum();
    const auto before = folder();
    // Stays in force to the end of the test, so the old run's exit, the new start, the play and
    // the last exit all meet a folder without writes.
    const ReadOnlyFolder readOnly(data.path());
    restart();
    EXPECT_EQ(openSavedClassic(), score);
    EXPECT_EQ(player.playToEnd(3).moves, 3);
    stop();
    EXPECT_EQ(folder(), before);
}

} // namespace
