/*
 * Runs event pack downloads from start to finish against an HttpsServer and checks the analytics
 * events, the levels in force and the files left behind. A typical test serves a reply under
 * kPackPath and calls downloadEvent(), which launches the game, starts the download and runs
 * posted work until the schedule is done; the last event names the outcome. Failures mostly go
 * through expectFallbackAfter(), which also wants a playable event and no leftovers. The fixture's
 * limits are handed over inside downloadEvent(), so a test has to change them before that call.
 * Tests that must act between launch and download take the steps themselves.
 */
#include "ActivityTest.h"
#include "activity/pack/CDownAsset.h"
#include "activity/pack/PackFiles.h"
#include "engine/core/MainThread.h"
#include "pack/OtherDisk.h"
#include "pack/Packs.h"
#include "support/FullDisk.h"
#include "support/Intruder.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gmock/gmock.h>
#include <random>

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

constexpr char kPackPath[] = "/Plankor/7-1.zip";

class DownloadTest : public ActivityTest {
protected:
    // Members are initialised before this body runs, so the server already has its address and
    // certificate to write down.
    DownloadTest() {
        // Each set's only level has the set's number as its goal, so a goal of 777 later on can
        // only have come from the pack.
        for (const std::int16_t set : {1, 2, 3, 4, 5})
            writeSet(set, recordOf({.level = 1, .scoreGoal = set}));
        writeServerSettings(packaged, server.url(), server.certificate());
    }

    // The download reports back through posted work, so the condition may never change unless that
    // work is run here. The condition is tested before the first sleep, and 20,000 rounds of at
    // least 1 ms give a download 20 seconds or more. On a timeout the assertion leaves only this
    // function: the caller goes on with its own checks.
    static void runUntil(const std::function<bool()>& done) {
        for (int waited = 0; !done(); ++waited) {
            ASSERT_LT(waited, 20'000) << "the download does not end";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runPostedWork();
        }
    }

    // As the game does at its start.
    void startAgain() {
        restart();
        packfiles::sweepLeftovers();
    }

    // As a new player; returns the analytics events.
    Texts downloadEvent() {
        // Only the store is cleared. Files in the data folder outlast the call, which lets a test
        // put something there first or run several downloads over it.
        store().clear();
        launch("7-1-1");
        CDownAsset::limits() = limits;
        // Drops what launch recorded, so that the returned list holds the events of this download
        // alone.
        calls.clear();
        schedule().download();
        runUntil([] { return !schedule().isDownloading(); });
        return callsTo("doEvent");
    }

    void expectFallbackAfter(const std::string& event) {
        // Callers loop over cases, and the trace tells which of them failed.
        SCOPED_TRACE(event);
        EXPECT_EQ(downloadEvent().back(), event);
        EXPECT_TRUE(schedule().isStartActivity());
        EXPECT_EQ(store().getString("activity_curr_info"), "7-1-1-1");
        EXPECT_EQ(schedule().getAllLevelNums(), 1);
        // One leftover name is enough to fail. As the activity folder itself must be absent, this
        // helper does not suit a test that has put levels there or has already unpacked a pack.
        EXPECT_FALSE(data.has("7-1.zip") || data.has("7-1.zip.part") || data.has("activity"));
        EXPECT_FALSE(data.has("activity.unpacking") || data.has("activity.unpacked"));
    }

    HttpsServer server;
    // Small, so that a test crosses them quickly.
    CDownAsset::Limits limits;
    const std::string pack = zipOf({{"event_7.bin", recordOf({.level = 1, .scoreGoal = 777})}});
};

} // namespace

TEST_F(DownloadTest, APackArrivesThroughARedirectAndWithoutALength) {
    // The target has no host, so it is resolved against the server that sent it.
    server.serve(kPackPath, {.status = 302, .body = "moved", .headers = "Location: /mirror.zip\r\n"});
    server.serve("/mirror.zip", {.body = pack, .missingBytes = -1});
    // ElementsAre compares the whole list in order, so a repeated or extra event fails as well.
    EXPECT_THAT(downloadEvent(), ElementsAre("e_event_download_start", "e_event_download_success",
                                             "e_event_unzip_start", "e_event_unzip_success"));
    EXPECT_EQ(schedule().getCurActivityId(), 7);
    EXPECT_EQ(schedule().getActivityConfigInfo(1)->scoreGoal, 777);
    EXPECT_FALSE(data.has("7-1.zip"));
}

TEST_F(DownloadTest, ABadAnswerEndsInABuiltInEvent) {
    // The 404 carries a good pack, so only its status can fail it. The third pack uses event_7.bin
    // both as a file and as a folder. The sign-in page arrives as a normal answer and is found out
    // only at unpacking. The last redirect is relative: 7-1.zip resolved against /Plankor/7-1.zip
    // is the same path again, so it never gets anywhere.
    const std::pair<HttpsServer::Reply, const char*> cases[] = {
        {{.status = 404, .body = pack}, "e_event_download_fail_93"},
        {{.body = pack, .missingBytes = 100}, "e_event_download_fail_18"},
        {{.body = zipOf({{"event_7.bin", "levels"}, {"event_7.bin/", ""}})}, "e_event_unzip_fail_5000"},
        {{.body = "<html>sign in to use this network</html>"}, "e_event_unzip_fail_2000"},
        {{.status = 302, .headers = "Location: http://127.0.0.1:1/7-1.zip\r\n"}, "e_event_download_fail_1"},
        {{.status = 302, .headers = "Location: 7-1.zip\r\n"}, "e_event_download_fail_47"}};
    for (const auto& [reply, event] : cases) {
        server.serve(kPackPath, reply);
        expectFallbackAfter(event);
    }
}

TEST_F(DownloadTest, APackPastALimitEndsInABuiltInEvent) {
    constexpr std::int64_t kMostBytes = 100'000;
    // This helper and the next three each set the limits under test and leave the other fields at
    // their defaults.
    const auto bytes = [](std::int64_t most) { return CDownAsset::Limits{.bytes = most}; };
    const auto pace = [](std::int64_t least, std::chrono::milliseconds window) {
        return CDownAsset::Limits{.leastBytesPerSecond = least, .paceWindow = window};
    };
    const auto longest = [](std::chrono::milliseconds most) { return CDownAsset::Limits{.longest = most}; };
    const auto unpacked = [](unzip::Limits most) { return CDownAsset::Limits{.unpacked = most}; };
    // One byte past the limit. Its substr(1) below is exactly 100,000 bytes, which passes as an
    // entry, but the 3 bytes of "1|2" bring the total to 100,003.
    const std::string large(kMostBytes + 1, 'x');
    // The entries are empty, so only their number, ten against nine allowed, can stop this pack.
    const std::string tenEntries = zipOf({{"1", ""},
                                          {"2", ""},
                                          {"3", ""},
                                          {"4", ""},
                                          {"5", ""},
                                          {"6", ""},
                                          {"7", ""},
                                          {"8", ""},
                                          {"9", ""},
                                          {"event_7.bin", ""}});
    // The size limit is tried with a length, without one, and on a body that never ends, which has
    // to be cut off while it arrives. At 20,000 bytes a second the large body would need about 5
    // seconds, so the 300 ms window must end it early.
    const struct {
        HttpsServer::Reply reply;
        CDownAsset::Limits limits;
        const char* event;
    } cases[] = {
        {{.body = large}, bytes(kMostBytes), "e_event_download_fail_63"},
        {{.body = large, .missingBytes = -1}, bytes(kMostBytes), "e_event_download_fail_63"},
        {{.body = pack, .missingBytes = -1, .endless = true}, bytes(kMostBytes), "e_event_download_fail_63"},
        {{.body = large, .bytesPerSecond = 20'000}, pace(50'000, 300ms), "e_event_download_fail_28"},
        {{.body = pack, .missingBytes = -1, .bytesPerSecond = 2}, longest(1s), "e_event_download_fail_28"},
        {{.body = bombOf(kMostBytes + 1)}, unpacked({.entryBytes = kMostBytes}), "e_event_unzip_fail_10000"},
        {{.body = zipOf({{"event_7.bin", large.substr(1)}, {"eventFixed_7.txt", "1|2"}})},
         unpacked({.bytes = kMostBytes}),
         "e_event_unzip_fail_10000"},
        {{.body = tenEntries}, unpacked({.entries = 9}), "e_event_unzip_fail_11000"},
    };
    for (const auto& [reply, most, event] : cases) {
        server.serve(kPackPath, reply);
        limits = most;
        expectFallbackAfter(event);
    }
}

// With time running a hundred times as fast, the shipped limits let a pack of 2 MB arrive at a steady 10
// KB/s, and give up on a trickle of 2 B/s within three minutes.
TEST_F(DownloadTest, TheShippedLimitsWaitForASlowLinkButNotForATrickle) {
    constexpr int kFaster = 100;
    // Rates go up and times go down by the same factor, so the bytes required in one window stay
    // the same.
    limits.leastBytesPerSecond *= kFaster;
    limits.paceWindow /= kFaster;
    limits.longest /= kFaster;
    std::string filler(2 << 20, '\0');
    std::mt19937 chance(7);
    // The fixed seed gives the same bytes on each run, and noise does not compress, so the body
    // stays near 2 MB.
    std::ranges::generate(filler, [&] { return static_cast<char>(chance()); });
    const std::string large =
        zipOf({{"event_7.bin", recordOf({.level = 1, .scoreGoal = 777})}, {"filler", filler}}, false);

    // The trickle goes first, because its fallback check wants no activity folder and the
    // successful download below leaves one.
    server.serve(kPackPath, {.body = large, .bytesPerSecond = 2 * kFaster});
    const auto start = std::chrono::steady_clock::now();
    expectFallbackAfter("e_event_download_fail_28");
    // Three minutes at this speed are 1.8 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 180s / kFaster);

    // 1,024,000 bytes a second, so the 2 MB take about 2 seconds, standing for some 205 at normal
    // speed.
    server.serve(kPackPath, {.body = large, .bytesPerSecond = (10 << 10) * kFaster});
    EXPECT_EQ(downloadEvent().back(), "e_event_unzip_success");
    EXPECT_EQ(schedule().getCurActivityId(), 7);
    // Compared outside the macro, so that a failure does not print 2 MB of noise.
    EXPECT_TRUE(data.read("activity/filler") == filler);
}

TEST_F(DownloadTest, ABrokenPackLeavesTheLevelsInPlace) {
    const std::string oldSet = recordOf({.level = 1, .scoreGoal = 100});
    // Left uncompressed so that the text "levels" can be found and changed in the archive. The
    // good event_1.bin stands before the broken entry, so a pack put in place entry by entry would
    // already have replaced the old set.
    const std::string stored =
        zipOf({{"event_1.bin", recordOf({.level = 1, .scoreGoal = 666})}, {"event_7.bin", "levels"}}, false);
    std::string wrongChecksum = stored;
    // Changes the data but not the checksum recorded for it.
    wrongChecksum[wrongChecksum.find("levels")] = 'L';
    // Taken as it stands, its checksum would go unchecked.
    const std::string bzip2 = withMethod(stored, 12);

    data.write("activity/event_1.bin", oldSet);
    for (const auto& [broken, event] :
         {std::pair{wrongChecksum, "e_event_unzip_fail_8105"}, std::pair{bzip2, "e_event_unzip_fail_6103"}}) {
        server.serve(kPackPath, {.body = broken});
        EXPECT_EQ(downloadEvent().back(), event);
        // 100 is the set already in the folder; 1 would be the packaged one and 666 the broken
        // pack's.
        EXPECT_EQ(schedule().getActivityConfigInfo(1)->scoreGoal, 100) << event;
        EXPECT_EQ(data.read("activity/event_1.bin"), oldSet) << event;
        EXPECT_FALSE(data.has("activity/event_7.bin") || data.has("activity.unpacking") ||
                     data.has("7-1.zip"))
            << event;
    }
}

TEST_F(DownloadTest, ALinkPlacedInTheFolderDuringTheRunIsNeverFollowed) {
    const TempFolder elsewhere;
    elsewhere.write("saves/profile", "mine");
    elsewhere.write("moved/levels.bin", "mine too");
    server.serve(kPackPath, {.body = pack});
    launch("7-1-1");
    // The links are made after launch and before the download, which is why downloadEvent() is not
    // used. Clearing this name through the link would delete the profile, and unpacking through it
    // would put event_7.bin beside it.
    std::filesystem::create_symlink(elsewhere.path("saves"), data.path("activity.unpacking"));
    // If this were taken for a finished unpacking, levels.bin would turn up in the activity
    // folder.
    std::filesystem::create_symlink(elsewhere.path("moved"), data.path("activity.unpacked"));

    schedule().download();
    runUntil([] { return !schedule().isDownloading(); });
    EXPECT_EQ(callsTo("doEvent").back(), "e_event_unzip_success");
    EXPECT_EQ(schedule().getActivityConfigInfo(1)->scoreGoal, 777);
    EXPECT_EQ(elsewhere.read("saves/profile"), "mine");
    EXPECT_EQ(elsewhere.read("moved/levels.bin"), "mine too");
    EXPECT_FALSE(elsewhere.has("saves/event_7.bin") || data.has("activity/levels.bin"));
}

TEST_F(DownloadTest, OnlyATrustedHttpsServerIsSpokenTo) {
    HttpsServer elsewhere("127.0.0.2");
    // Both servers offer a good pack, so speaking to the wrong one would show as a success.
    for (HttpsServer* each : {&server, &elsewhere})
        each->serve(kPackPath, {.body = pack});
    // Gives the file address below a real pack to find, so its failure cannot come from a missing
    // file.
    packaged.write("Plankor/7-1.zip", pack);

    // The second server is refused even with its own certificate in the settings.
    const struct {
        std::string url, certificate;
        int code;
    } cases[] = {{server.url(), elsewhere.certificate(), 60},
                 {elsewhere.url(), elsewhere.certificate(), 60},
                 {"http://127.0.0.1:1", server.certificate(), 1},
                 {"file://" + packaged.path(), server.certificate(), 1},
                 {"", "", 3}};
    for (const auto& [url, certificate, code] : cases) {
        writeServerSettings(packaged, url, certificate);
        expectFallbackAfter(format("e_event_download_fail_%d", code));
    }
}

TEST_F(DownloadTest, AFileThatCannotBeWrittenEndsInABuiltInEvent) {
    server.serve(kPackPath, {.body = pack});
    {
        // Room for half the pack. The block keeps the disk full until the fallback has been
        // checked and frees it before the fixture is torn down.
        const FullDisk full(pack.size() / 2);
        expectFallbackAfter("e_event_download_fail_23");
    }
}

// The names of a pack's download are the downloader's alone: whatever stands under them costs nothing
// lasting.
TEST_F(DownloadTest, AFolderUnderTheNameOfADownloadGoes) {
    server.serve(kPackPath, {.body = pack});
    // A file two levels down makes the download's name a folder with contents, which a plain
    // remove would not take away.
    for (const char* name : {"7-1.zip/inside/file", "7-1.zip.part/inside/file"})
        data.write(name, "in the way");
    EXPECT_EQ(downloadEvent().back(), "e_event_unzip_success");
    EXPECT_EQ(schedule().getActivityConfigInfo(1)->scoreGoal, 777);
    EXPECT_FALSE(data.has("7-1.zip"));
    startAgain();
    EXPECT_FALSE(data.has("7-1.zip.part"));
}

TEST_F(DownloadTest, APackIsNeverWrittenThroughALinkUnderTheNameOfItsDownload) {
    const TempFolder elsewhere;
    elsewhere.write("profile", "kept");
    server.serve(kPackPath, {.body = pack});
    for (const char* name : {"7-1.zip", "7-1.zip.part"})
        std::filesystem::create_symlink(elsewhere.path("profile"), data.path(name));
    EXPECT_EQ(downloadEvent().back(), "e_event_unzip_success");
    EXPECT_EQ(schedule().getActivityConfigInfo(1)->scoreGoal, 777);
    EXPECT_EQ(elsewhere.read("profile"), "kept");
    startAgain();
    // symlink_status looks at the link itself, so one whose target is gone would still be noticed.
    for (const char* name : {"7-1.zip", "7-1.zip.part"})
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(data.path(name)))) << name;
    EXPECT_EQ(elsewhere.read("profile"), "kept");
}

// Whoever else can write in the folder may put a link back under the name that a download once wrote to, as
// fast as it is removed.
TEST_F(DownloadTest, NoOneCanTakeTheTemporaryNameOfADownload) {
    const TempFolder elsewhere;
    elsewhere.write("profile", "kept");
    server.serve(kPackPath, {.body = pack});
    // Declared after the folder it points into, so it is destroyed first. Ten rounds give the link
    // many chances to land in the middle of a download.
    const Intruder intruder = Intruder::planting(data.path("7-1.zip.part"), elsewhere.path("profile"));
    for (int round = 0; round < 10; ++round)
        EXPECT_EQ(downloadEvent().back(), "e_event_unzip_success") << round;
    EXPECT_EQ(elsewhere.read("profile"), "kept");
}

// The usual reason for the link is a larger disk; a pack is still put in place whole or not at all there.
TEST_F(DownloadTest, APackGoesThroughThePlayersLinkForItsFolderOnAnyDisk) {
    namespace fs = std::filesystem;
    server.serve(kPackPath, {.body = pack});
    const TempFolder sameDisk;
    const OtherDisk otherDisk(data.path());
    // The same disk comes first, so that link is tested even where the skip ends the test in the
    // second round.
    for (const std::string& card : {sameDisk.path(), otherDisk.path()}) {
        if (card.empty())
            GTEST_SKIP() << "no file system other than that of " << data.path()
                         << " to write to, so a pack was tried only through a link on the same one";
        SCOPED_TRACE(card);
        fs::create_directories(card + "events");
        fs::create_symlink(card + "events", data.path("activity"));
        EXPECT_EQ(downloadEvent().back(), "e_event_unzip_success");
        EXPECT_EQ(schedule().getActivityConfigInfo(1)->scoreGoal, 777);
        EXPECT_EQ(fs::file_size(card + "events/event_7.bin"),
                  recordOf({.level = 1, .scoreGoal = 777}).size());
        // Replacing the link with a real folder would also pass the checks on the levels, but
        // would move the player's files off the chosen disk.
        EXPECT_TRUE(fs::is_symlink(data.path("activity")));
        for (const std::string& staged : {data.path("activity.unpacking"), data.path("activity.unpacked"),
                                          card + "events/.unpacking", card + "events/.unpacked"})
            EXPECT_FALSE(fs::exists(fs::symlink_status(staged))) << staged;
        // Removes the link and not the folder behind it; the next round could not create its own
        // while this one exists.
        fs::remove(data.path("activity"));
    }
}

TEST_F(DownloadTest, WithoutAnUnpackFolderTheFileIsKept) {
    server.serve("/notes", {.body = "notes"});
    CDownAsset::DownFile((server.url() + "/notes").c_str(), "notes.txt", data.path("new/folder").c_str(), "");
    // DownFile is called directly here, without the schedule, so the end is told by the number of
    // events.
    runUntil([this] { return callsTo("doEvent").size() == 4; });
    EXPECT_EQ(data.read("new/folder/notes.txt"), "notes");
}

TEST_F(DownloadTest, QuittingAbandonsTheDownloadAndTheNextRunFetchesAgain) {
    // The reply stops 100 bytes short and then hangs, so the download is still open when the game
    // quits.
    server.serve(kPackPath, {.body = pack, .missingBytes = 100, .stalls = true});
    launch("7-1-1");
    schedule().download();
    runUntil([this] { return log.has("Notify: 1__"); });
    restart();
    EXPECT_TRUE(log.has("Notify: 7__42")) << "it was left to time out";
    EXPECT_FALSE(data.has("7-1.zip") || data.has("7-1.zip.part"));
    // Work posted by the abandoned run must not reach the next one.
    discardPostedWork();

    server.serve(kPackPath, {.body = pack});
    launch("7-1-1");
    schedule().download();
    runUntil([] { return !schedule().isDownloading(); });
    EXPECT_EQ(schedule().getCurActivityId(), 7);
}
