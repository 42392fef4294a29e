/*
 * Unpacks archives made on the spot and checks both the code that comes back and which files are
 * then in the data folder. One helper unpacks straight into the folder, where entries finished
 * before a failure stay; the other goes through staging, where a pack that fails must change
 * nothing. Damaged archives are good ones with a few bytes changed or the end cut off. The folder
 * is not emptied between the steps of a test, so later checks build on what earlier ones left.
 */
#include "activity/pack/Unzip.h"
#include "activity/pack/Staging.h"
#include "pack/Packs.h"
#include "support/FullDisk.h"
#include "support/Intruder.h"
#include "support/StorageTest.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace {

class UnzipTest : public StorageTest {
protected:
    using Names = std::set<std::string>;

    int unpack(const std::string& archive, const unzip::Limits& limits = {}, std::stop_token stop = {}) {
        packaged.write("pack.zip", archive);
        return unzipToFolder(packaged.path("pack.zip").c_str(), data.path("out/").c_str(), limits, stop);
    }

    int install(const std::string& archive) {
        packaged.write("pack.zip", archive);
        return staging::install(packaged.path("pack.zip"), data.path("out/"), {}, {});
    }

    // Names are relative to the data folder. Folders are left out, so an empty one needs a check
    // of its own, but a leftover temporary file or one in a staging folder shows up and fails the
    // comparison.
    Names filesWritten() const {
        Names names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path()))
            if (!entry.is_directory())
                names.insert(entry.path().string().substr(data.path().size()));
        return names;
    }
};

} // namespace

// Entries that would leave the folder are passed over, and the rest still unpack with code 0. Both
// escaped files would land beside out/, inside the data folder, where the listing would show them.
// The two dots within v1..2.txt are no step upwards, so that file is kept.
TEST_F(UnzipTest, WritesFilesAndFoldersButNothingOutside) {
    const std::string large(50'000, 'x');
    EXPECT_EQ(unpack(zipOf({{"empty/deep/", ""},
                            {"../escaped", "!"},
                            {"a/../../escaped", "!"},
                            {"../folder/", ""},
                            {data.path("absolute"), "!"},
                            {"a/b.bin.part", "a file of its own"},
                            {"a/b.bin", large},
                            {"v1..2.txt", ""}})),
              0);
    EXPECT_EQ(filesWritten(), (Names{"out/a/b.bin", "out/a/b.bin.part", "out/v1..2.txt"}));
    // This entry comes before a/b.bin, so a temporary file of that very name would have
    // overwritten it.
    EXPECT_EQ(data.read("out/a/b.bin.part"), "a file of its own");
    EXPECT_EQ(data.read("out/a/b.bin"), large);
    EXPECT_TRUE(data.has("out/empty/deep"));
    EXPECT_FALSE(data.has("folder"));
}

TEST_F(UnzipTest, ADamagedEntryFailsAndLeavesTheOldFile) {
    const std::string good = zipOf({{"first", "1"}, {"levels", "the new levels"}}, false);
    std::string wrongChecksum = good;
    wrongChecksum[good.find("new")] = 'N';
    // The unpacked size stands in the entry's header and again in the directory.
    std::string endsEarly = good;
    // The content is 14 bytes long and both fields now say 15, so they agree with each other while
    // the data ends one byte early. Searching from the end picks the second entry and leaves the
    // first intact.
    ++endsEarly[good.rfind("PK\3\4") + 22];
    ++endsEarly[good.rfind("PK\1\2") + 24];
    std::string noHeader = good;
    noHeader[good.rfind("PK\3\4")] = '?';
    std::string noDirectoryEntry = good;
    noDirectoryEntry[good.rfind("PK\1\2")] = '?';

    // The name of 506 letters and "levels" has 512 characters and is refused, not shortened. Half
    // an archive has lost the directory at its end.
    const std::pair<std::string, int> cases[] = {{wrongChecksum, 8105},
                                                 {endsEarly, 8103},
                                                 {noHeader, 6103},
                                                 {noDirectoryEntry, 9103},
                                                 {withMethod(good, 12), 6103},
                                                 {withMethod(good, 14), 6103},
                                                 {zipOf({{std::string(506, 'n') + "levels", "cut"}}), 4000},
                                                 {zipOf({{"levels/inside", "a file is in the way"}}), 5000},
                                                 {good.substr(0, good.size() / 2), 2000}};
    data.write("out/levels", "old");
    for (const auto& [archive, code] : cases) {
        EXPECT_EQ(unpack(archive), code);
        EXPECT_EQ(data.read("out/levels"), "old") << code;
        // The file out/first comes from the first case, which fails only at its second entry, and
        // stays through the others, as nothing clears the folder.
        EXPECT_EQ(filesWritten(), (Names{"out/first", "out/levels"})) << code;
    }
    EXPECT_EQ(unzipToFolder(nullptr, ""), 1000);
}

TEST_F(UnzipTest, AFullDiskFailsWhetherItShowsInAWriteOrAtTheClose) {
    data.write("out/levels", "old");
    // The large content is more than a file buffer usually holds and so fails in a write; 10 bytes
    // can wait there until the close, whose result matters just as much.
    for (const std::size_t size : {100'000, 10}) {
        packaged.write("pack.zip", zipOf({{"levels", std::string(size, 'x')}}));
        const FullDisk full(5);
        EXPECT_EQ(unzipToFolder(packaged.path("pack.zip").c_str(), data.path("out/").c_str()), 7000) << size;
        EXPECT_EQ(filesWritten(), Names{"out/levels"});
        EXPECT_EQ(data.read("out/levels"), "old");
    }
}

TEST_F(UnzipTest, AnEntryIsNeverWrittenThroughALinkUnderItsTemporaryName) {
    const TempFolder elsewhere;
    elsewhere.write("profile", "kept");
    std::filesystem::create_directories(data.path("out"));
    std::filesystem::create_symlink(elsewhere.path("profile"), data.path("out/levels.part"));
    EXPECT_EQ(unpack(zipOf({{"levels", "new"}})), 0);
    EXPECT_EQ(data.read("out/levels"), "new");
    EXPECT_FALSE(std::filesystem::is_symlink(data.path("out/levels")));
    EXPECT_EQ(elsewhere.read("profile"), "kept");
}

// Someone who can write to the folder could put a link under the archive's name between the download and the
// unpack, and have a file that only the player may read unpacked where everyone can.
TEST_F(UnzipTest, AnArchiveIsReadOnlyFromAFileUnderItsOwnName) {
    const TempFolder elsewhere;
    elsewhere.write("private.zip", zipOf({{"levels", "the player's own"}}));
    std::filesystem::create_symlink(elsewhere.path("private.zip"), packaged.path("link.zip"));
    // A plain open of a pipe for reading waits until someone writes, so a mistake here would show
    // as a test that hangs.
    ASSERT_EQ(mkfifo(packaged.path("pipe.zip").c_str(), 0600), 0);
    for (const char* name : {"link.zip", "pipe.zip"}) {
        EXPECT_EQ(unzipToFolder(packaged.path(name).c_str(), data.path("out/").c_str()), 2000) << name;
        EXPECT_EQ(staging::install(packaged.path(name), data.path("activity/"), {}, {}), 2000) << name;
        EXPECT_EQ(filesWritten(), Names{}) << name;
    }
    EXPECT_EQ(unpack(zipOf({{"levels", "new"}})), 0);
    EXPECT_EQ(data.read("out/levels"), "new");
}

// Whoever can write to the folder may put a link back under the name of an entry's file as fast as it is
// removed.
TEST_F(UnzipTest, NoOneCanTakeTheTemporaryNameOfAnEntry) {
    const TempFolder elsewhere;
    elsewhere.write("profile", "kept");
    std::filesystem::create_directories(data.path("out"));
    const ZipEntries entries = {{"levels", "new"}};
    // The intruder works until the object goes at the end of the test. Removing the link before
    // writing is not enough, as it may be back before the file is opened; hence the many rounds,
    // each of which must succeed.
    const Intruder intruder = Intruder::planting(data.path("out/levels.part"), elsewhere.path("profile"));
    for (int round = 0; round < 200; ++round)
        ASSERT_EQ(unpack(zipOf(entries)), 0) << round;
    EXPECT_EQ(data.read("out/levels"), "new");
    EXPECT_EQ(elsewhere.read("profile"), "kept");
}

TEST_F(UnzipTest, ThePackIsPutInPlaceWholeOrNotAtAll) {
    data.write("out/levels", "old");
    data.write("out/art/a.png", "old picture");
    EXPECT_EQ(install(zipOf({{"levels", "new"}, {"art/", ""}, {"art/b.png", "picture"}})), 0);
    // Installing merges: a.png is not in the pack and stays, while levels is replaced.
    EXPECT_EQ(filesWritten(), (Names{"out/levels", "out/art/a.png", "out/art/b.png"}));
    EXPECT_EQ(data.read("out/levels"), "new");

    std::string wrongChecksum = zipOf({{"levels", "newer"}, {"more", "the new levels"}}, false);
    wrongChecksum[wrongChecksum.find("new levels")] = 'N';
    // Each archive also holds an entry with the content "newer" that could be put in place, so a
    // pack moved in by halves would show in the checks below. The last three clash with what is
    // there: a file for the folder art, and folders for the files levels and art/b.png.
    const std::pair<std::string, int> cases[] = {
        {wrongChecksum, 8105},
        {zipOf({{"levels", "newer"}, {"art", "a file where a folder is"}}), 7000},
        {zipOf({{"art/b.png", "newer"}, {"levels/", ""}}), 5000},
        {zipOf({{"levels", "newer"}, {"art/b.png/", ""}}), 5000},
    };
    for (const auto& [archive, code] : cases) {
        EXPECT_EQ(install(archive), code);
        EXPECT_EQ(filesWritten(), (Names{"out/levels", "out/art/a.png", "out/art/b.png"})) << code;
        EXPECT_EQ(data.read("out/levels"), "new") << code;
        EXPECT_EQ(data.read("out/art/b.png"), "picture") << code;
    }
}

// As a run that was killed in the middle of unpacking, or of moving the files in, leaves them.
TEST_F(UnzipTest, TheNextStartThrowsAHalfUnpackAwayAndFinishesAWholeOne) {
    data.write("out/levels", "old");
    data.write("out/.unpacking/levels", "half");
    staging::sweep(data.path("out/"));
    EXPECT_EQ(filesWritten(), Names{"out/levels"});

    // Files under .unpacked are whole, so the sweep finishes the move. The folder art is already
    // there with a.png, so the files must go into it and not replace it.
    data.write("out/.unpacked/art/b.png", "picture");
    data.write("out/.unpacked/levels", "new");
    data.write("out/art/a.png", "moved before the kill");
    staging::sweep(data.path("out/"));
    EXPECT_EQ(filesWritten(), (Names{"out/levels", "out/art/a.png", "out/art/b.png"}));
    EXPECT_EQ(data.read("out/levels"), "new");
}

TEST_F(UnzipTest, AnUnpackPastItsLimitsFails) {
    const ZipEntries three = {{"a", std::string(600, 'a')}, {"b/", ""}, {"c", std::string(600, 'c')}};
    // The folder b/ counts as an entry too, which makes three.
    EXPECT_EQ(unpack(zipOf(three), {.entries = 2}), 11000);
    EXPECT_EQ(unpack(zipOf(three), {.entries = 3}), 0);
    // The two files hold 1200 bytes, one more than allowed; in the next check each holds 600
    // against 599.
    EXPECT_EQ(unpack(zipOf(three), {.bytes = 1199}), 10000);
    EXPECT_EQ(unpack(zipOf(three), {.entryBytes = 599}), 10000);
}

TEST_F(UnzipTest, AStopIsHeededBetweenEntriesAndWithinOne) {
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(unpack(zipOf({{"levels", "new"}}), {}, stopped.get_token()), 12000);
    EXPECT_EQ(filesWritten(), Names{});

    // The large entry takes far longer to inflate and write than the stop takes to be asked for once its file
    // has appeared, so the unpack is still in that entry when it is.
    constexpr std::uint64_t kLarge = 64u << 20;
    packaged.write("pack.zip", zipOf({{"first", "1"}, {"large", std::string(kLarge, 'x')}}));
    std::stop_source stop;
    auto result = std::async(std::launch::async, [&] {
        // The large entry is exactly as long as one entry may be, and the total leaves room for
        // the single byte of the first, so the limits do not end this unpack before the stop does.
        return unzipToFolder(packaged.path("pack.zip").c_str(), data.path("out/").c_str(),
                             {.bytes = 2 * kLarge, .entryBytes = kLarge}, stop.get_token());
    });
    const auto largeHasAppeared = [&] {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(data.path("out"), ignored))
            if (entry.path().filename().string().starts_with("large."))
                return true;
        return false;
    };
    // An unpack that ends early also ends the wait, so it shows as a wrong code below and not as
    // an endless loop.
    while (!largeHasAppeared() && result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        std::this_thread::yield();
    stop.request_stop();
    EXPECT_EQ(result.get(), 12000);
    EXPECT_EQ(filesWritten(), Names{"out/first"});
}
