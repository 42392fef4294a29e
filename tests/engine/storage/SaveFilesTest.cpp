/*
 * Checks that several saves change together or not at all, whatever moment a run is cut off. The
 * fixture seeds the folder, makeAMove stages changes that one flush commits, and afterKill or
 * nextRun starts a new run and sums up what it finds as one string: coins, then board, then level.
 * A commit stages a file as name.new and lists the names in a journal, so several tests write such
 * files by hand to stand for an interrupted commit and let the next start settle them.
 */
#include "engine/storage/SaveFiles.h"
#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "support/Intruder.h"
#include "support/Planted.h"
#include "support/ReadOnlyFolder.h"
#include "support/StorageTest.h"
#include "support/Unreadable.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>

using namespace engine;

namespace {

class SaveFilesTest : public StorageTest {
protected:
    // Every test starts from coins 1, board a and level in play, which afterKill would give as
    // 1ain play.
    SaveFilesTest() {
        data.write("board", "a");
        data.write("level", "in play");
        store().setInt("coins", 1);
        store().flush();
    }

    // One write, one removal and one changed preference go through a single flush, so a finished
    // move reads 2b: coins 2, board b and no level.
    static void makeAMove() {
        saves().write("board", Bytes{'b'});
        saves().remove("level");
        store().setInt("coins", 2);
        store().flush();
    }

    // What a run finds that follows a kill at this moment.
    std::string afterKill() {
        // The copy is taken before restart, because the run that ends there may still write;
        // putting it back undoes that, as a kill would. Coins are read before the files, since the
        // first use of the store is what settles a journal in the restored folder.
        const TempFolder asItWas;
        asItWas.copyFrom(data);
        restart();
        data.copyFrom(asItWas);
        const std::string coins = std::to_string(store().getInt("coins"));
        const auto file = [this](const char* name) {
            return std::filesystem::is_directory(data.path(name)) ? std::string() : data.read(name);
        };
        return coins + file("board") + file("level");
    }

    // What a run that starts now finds.
    std::string nextRun() {
        restart();
        return std::to_string(store().getInt("coins")) + data.read("board") + data.read("level");
    }
};

mode_t modeOf(const std::string& path) {
    // lstat looks at a link itself and not at its target. A missing path gives 0, which matches
    // none of the modes expected below.
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

TEST_F(SaveFilesTest, ACommitThatCannotBePreparedChangesNoFileAndIsStillRead) {
    {
        const ReadOnlyFolder readOnly(data.path());
        makeAMove();
    }
    EXPECT_EQ(saves().read("board"), Bytes{'b'});
    EXPECT_TRUE(saves().read("level").empty());
    // Only board, level and preferences.xml are there, so the failed commit left neither a journal
    // nor a staged file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 3);
    EXPECT_EQ(afterKill(), "1ain play");
}

TEST_F(SaveFilesTest, ACommitThatWasCutShortIsFinishedByTheNextRun) {
    const std::string before = data.read("preferences.xml");
    makeAMove();
    const std::string after = data.read("preferences.xml");
    // As a kill leaves it once the journal is written, and then once the first file is in place.
    for (const bool firstInPlace : {false, true}) {
        // In the second pass board already holds b and board.new is gone, so a + line without its
        // staged file must count as done and not stop the rest.
        data.write("board", firstInPlace ? "b" : "a");
        data.write("level", "in play");
        data.write("preferences.xml", before);
        data.write("preferences.xml.new", after);
        if (!firstInPlace)
            data.write("board.new", "b");
        data.write(SaveFiles::kJournalName, "+board\n-level\n+preferences.xml\n");
        EXPECT_EQ(afterKill(), "2b") << firstInPlace;
        for (const char* name : {"board.new", "preferences.xml.new", SaveFiles::kJournalName})
            EXPECT_FALSE(data.has(name)) << name;
    }
}

// Where a folder stands in the place of a file, whether before the commit or only once its journal was
// written, the other files are saved.
TEST_F(SaveFilesTest, AFolderInTheNameOfAFileCostsThatFileAlone) {
    data.remove("board");
    files().createFolder("board/inside");
    makeAMove();
    EXPECT_TRUE(log.has("a folder stands in its place"));
    EXPECT_EQ(saves().read("board"), Bytes{'b'}) << "what is held is still read in this run";
    EXPECT_EQ(afterKill(), "2");
    EXPECT_TRUE(data.has("board/inside"));

    // This copy holds coins 2 and the flush then puts 5 in the real file, so reading 2 afterwards
    // proves that the staged file was moved into place.
    data.write("preferences.xml.new", data.read("preferences.xml"));
    store().setInt("coins", 5);
    store().flush();
    data.write("level.new", "next");
    data.write(SaveFiles::kJournalName, "+board\n+level\n+preferences.xml\n");
    data.write("board.new", "b");
    EXPECT_EQ(afterKill(), "2next");
    for (const char* name : {"board.new", "level.new", SaveFiles::kJournalName})
        EXPECT_FALSE(data.has(name)) << name;
    store().setInt("coins", 6);
    store().flush();
    EXPECT_EQ(afterKill(), "6next") << "later commits go through";
}

TEST_F(SaveFilesTest, AFailedCommitIsTriedAgainByItselfAWhileLater) {
    // The destructor brings the real clock back even when the ASSERT below leaves the test early.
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
    std::optional<ReadOnlyFolder> readOnly(data.path());
    makeAMove();
    const std::size_t failures = log.errors().size();
    ASSERT_GT(failures, 0u);

    readOnly.reset();
    // The loop overshoots by less than one step of 0.1, so this stops short of the retry delay;
    // the 0.3 that follow carry the clock past it.
    endFrames(SaveFiles::kRetryMillis / 1000.0 - 0.2);
    EXPECT_EQ(log.errors().size(), failures) << "no try in every frame";
    EXPECT_EQ(data.read("board"), "a");
    endFrames(0.3);
    EXPECT_EQ(afterKill(), "2b");
}

// As kills in the middle of commits leave them, beside files that look alike but are not the saves'.
TEST_F(SaveFilesTest, TheNextStartSweepsAwayWhatKilledCommitsLeftOnceTheJournalIsSettled) {
    const char* leftovers[] = {"board.new", "level.new.tmp", "preferences.xml.new", "commit.journal.tmp",
                               "gone.new"};
    const char* others[] = {"notes.tmp", "7-1.zip.tmp", "board.newer", ".new", "photos.new/kept"};
    for (const char* name : leftovers)
        data.write(name, "left");
    for (const char* name : others)
        data.write(name, "other");
    // Only board is in the journal, so board.new becomes the board and gives left, while
    // preferences.xml.new is thrown away and coins stay 1.
    data.write(SaveFiles::kJournalName, "+board\n");
    EXPECT_EQ(afterKill(), "1leftin play") << "the journal is finished first";
    for (const char* name : leftovers)
        EXPECT_FALSE(data.has(name)) << name;
    for (const char* name : others)
        EXPECT_EQ(data.read(name), "other") << name;
}

// The journal may name the newest state of every file: a run that cannot read it saves nothing.
TEST_F(SaveFilesTest, AJournalThatCannotBeReadIsKeptAndNothingIsSaved) {
    data.write(SaveFiles::kJournalName, "+board\n");
    data.write("board.new", "b");
    unreadable::make(data.path(SaveFiles::kJournalName), false);
    restart();
    makeAMove();
    EXPECT_TRUE(log.has("Nothing is saved in this run"));
    EXPECT_EQ(saves().read("board"), Bytes{'b'}) << "the game goes on with what is held";
    EXPECT_EQ(data.read("board"), "a");
    EXPECT_EQ(data.read("board.new"), "b");
    EXPECT_TRUE(unreadable::isAsMade(data.path(SaveFiles::kJournalName), false));

    // Once readable, the journal is carried out as it stood: board comes from board.new, while the
    // move made in between never reached the disk, so coins are 1 and level remains.
    unreadable::restore(data.path(SaveFiles::kJournalName), false);
    EXPECT_EQ(afterKill(), "1bin play");
}

TEST_F(SaveFilesTest, APipeUnderTheJournalsNameIsNoJournal) {
    // Opening a pipe for reading normally blocks until a writer comes, so a start that opened the
    // journal without a look at its kind could hang here.
    ASSERT_EQ(mkfifo(data.path(SaveFiles::kJournalName).c_str(), 0600), 0);
    restart();
    makeAMove();
    EXPECT_FALSE(data.has(SaveFiles::kJournalName));
    EXPECT_EQ(afterKill(), "2b");
}

TEST_F(SaveFilesTest, AJournalReachesNothingOutsideTheFolder) {
    packaged.write("picture", "kept");
    // Lines with an empty name, a path outside the folder, a + without a staged file and an
    // unknown mark: each must be passed over, leaving 1ain play.
    data.write(SaveFiles::kJournalName, "\n-\n-" + packaged.path("picture") + "\n+board\n?level");
    EXPECT_EQ(afterKill(), "1ain play");
    EXPECT_TRUE(packaged.has("picture"));
}

// Someone else's folders, under every name that a commit once took for its own files.
TEST_F(SaveFilesTest, AFolderUnderANameThatCommitsOnceTookCostsNoSave) {
    const char* names[] = {"preferences.xml.tmp", "preferences.xml.new", "preferences.xml.new.tmp",
                           "board.tmp",           "board.new",           "board.new.tmp",
                           "commit.journal.tmp"};
    // A file inside keeps each folder from being removed by a plain rmdir or replaced by a rename,
    // so commits have to find other names.
    for (const char* name : names)
        data.write(name + std::string("/kept"), name);
    restart();
    makeAMove();
    store().setInt("coins", 3);
    store().flush();
    EXPECT_FALSE(log.has("cannot"));
    EXPECT_EQ(nextRun(), "3b");
    for (const char* name : names)
        EXPECT_EQ(data.read(name + std::string("/kept")), name) << name;
}

// A commit writes the journal and every save as a file of its own: what else stands under one of their names
// holds nothing of the player's, and stands in the way of no save.
TEST_F(SaveFilesTest, WhatIsNotAFileUnderTheNameOfASaveOrOfTheJournalIsReplaced) {
    for (const char* name : {"board", "preferences.xml", SaveFiles::kJournalName})
        for (const auto& [what, plant] : planted::kNotFiles) {
            SCOPED_TRACE(std::string(what) + " at " + name);
            restart();
            // The save itself goes first so that plant finds the name free, and the second restart
            // makes the new run meet the planted thing from its beginning.
            std::filesystem::remove(data.path(name));
            ASSERT_TRUE(plant(data.path(name)));
            restart();
            makeAMove();
            EXPECT_FALSE(log.has("kept as it is"));
            EXPECT_FALSE(log.has("Nothing is saved"));
            EXPECT_EQ(nextRun(), "2b");
            EXPECT_EQ(planted::typeAt(data.path(name)), name == SaveFiles::kJournalName
                                                            ? std::filesystem::file_type::not_found
                                                            : std::filesystem::file_type::regular);
            data.write("board", "a");
            data.write("level", "in play");
            log.clear();
        }
}

TEST_F(SaveFilesTest, AFolderUnderTheJournalsNameIsSetAsideWhole) {
    data.write(SaveFiles::kJournalName + std::string("/notes"), "someone's");
    restart();
    makeAMove();
    EXPECT_EQ(nextRun(), "2b");
    EXPECT_EQ(data.read(SaveFiles::kJournalName + std::string(SaveFiles::kSetAsideEnding) + "/notes"),
              "someone's");
    EXPECT_FALSE(data.has(SaveFiles::kJournalName));
}

// Whether the file is written alone or with others.
TEST_F(SaveFilesTest, AFileThatIsReplacedKeepsItsModeAndANewOneHasTheUmasks) {
    // A fixed umask makes the mode of a new file predictable: 0666 without 022 is 0644. The modes
    // set below differ from it, so keeping them can be told from creating anew.
    const mode_t umask = ::umask(022);
    ASSERT_EQ(::chmod(data.path("preferences.xml").c_str(), 0600), 0);
    ASSERT_EQ(::chmod(data.path("board").c_str(), 0640), 0);
    makeAMove();
    EXPECT_EQ(modeOf(data.path("preferences.xml")), 0600u);
    EXPECT_EQ(modeOf(data.path("board")), 0640u);
    store().setInt("coins", 3);
    store().flush();
    // The move removed level, so this commit creates it anew and it gets 0644.
    saves().write("level", Bytes{'n'});
    saves().commit();
    ::umask(umask);
    EXPECT_EQ(nextRun(), "3bn");
    EXPECT_EQ(modeOf(data.path("preferences.xml")), 0600u);
    EXPECT_EQ(modeOf(data.path("level")), 0644u);
}

// Whoever else can write to the folder puts a link back under every name that a save could be written
// through, as fast as it can. No save may give up, nor anything be written through a link.
TEST_F(SaveFilesTest, ALinkPlantedAgainAndAgainUnderAnyFixedNameStopsNoSave) {
    const TempFolder elsewhere;
    elsewhere.write("profile", "kept");
    std::vector<std::string> names = {data.path("commit.journal.tmp")};
    for (const char* save : {"preferences.xml", "board"})
        for (const char* ending : {".tmp", ".new", ".new.tmp"})
            names.push_back(data.path(save + std::string(ending)));
    Intruder intruder =
        Intruder::replanting(names, [&](const std::string&) { return elsewhere.path("profile"); });
    constexpr int kMoves = 300;
    for (int move = 1; move <= kMoves; ++move) {
        // Two flushes a move: the first commits board and preferences together, the second the
        // preferences alone. After move 300 the board is o, as 300 % 26 is 14.
        saves().write("board", Bytes{static_cast<std::uint8_t>('a' + move % 26)});
        store().setInt("coins", move);
        store().flush();
        store().setInt("bombs", move);
        store().flush();
    }
    const std::string board = data.read("board");
    const std::string file = data.read("preferences.xml");
    intruder.stop();
    EXPECT_GT(intruder.planted(), kMoves);
    EXPECT_FALSE(log.has("cannot write"));
    EXPECT_EQ(board, std::string(1, 'a' + kMoves % 26));
    EXPECT_NE(file.find("\"bombs\" value=\"" + std::to_string(kMoves) + '"'), std::string::npos) << file;
    EXPECT_EQ(elsewhere.read("profile"), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.path()), {}), 1);
    EXPECT_EQ(nextRun(), std::to_string(kMoves) + board + "in play");
}

} // namespace
