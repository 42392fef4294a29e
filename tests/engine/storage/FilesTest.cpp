/*
 * Checks reading, writing and removing through files(), against two real folders: data, which is
 * writable and searched first, and packaged, which lies behind it. Writes and removals by relative
 * name act on data, so a packaged file can be hidden but comes back. Much of the rest guards what
 * lies outside: links, odd names and failed writes must not harm anything but the file that was
 * named.
 */
#include "engine/storage/Files.h"

#include "support/ReadOnlyFolder.h"
#include "support/StorageTest.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

using namespace engine;

using FilesTest = StorageTest;

TEST_F(FilesTest, TheFirstSearchPathThatHasAFileSuppliesIt) {
    packaged.write("db/table.txt", "packaged");
    EXPECT_EQ(files().readText("db/table.txt"), "packaged");

    ASSERT_TRUE(files().write("db/table.txt", "downloaded"));
    EXPECT_EQ(files().readText("db/table.txt"), "downloaded");
    EXPECT_EQ(files().fullPath("db/table.txt"), data.path("db/table.txt"));
    // A full path skips the search, so the packaged file can be read although a newer one hides
    // it.
    EXPECT_EQ(files().readText(packaged.path("db/table.txt")), "packaged");

    ASSERT_TRUE(files().remove("db/table.txt"));
    // Removing what is already gone counts as success.
    EXPECT_TRUE(files().remove("db/table.txt"));
    EXPECT_EQ(files().readText("db/table.txt"), "packaged");
}

TEST_F(FilesTest, WhatIsNoFileReadsAsEmpty) {
    packaged.write("db/table.txt", "packaged");
    // The last name runs through a file as if it were a folder.
    for (const char* name : {"", "db", "db/other.txt", "db/table.txt/below"}) {
        EXPECT_FALSE(files().exists(name)) << name;
        EXPECT_TRUE(files().readBytes(name).empty()) << name;
    }
    EXPECT_TRUE(files().folderExists("db"));
}

TEST_F(FilesTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    const Bytes saved{1, 0, 255};
    ASSERT_TRUE(files().write("save.data", saved));
    // The folder, not the file, is made read-only, so the write has to fail if it needs a new name
    // in there.
    const ReadOnlyFolder readOnly(data.path());

    EXPECT_FALSE(files().write("save.data", Bytes{9}));
    EXPECT_TRUE(log.has("cannot write save.data"));
    EXPECT_EQ(files().readBytes("save.data"), saved);
}

TEST_F(FilesTest, AnEmptyNameNeverMeansTheWritableFolder) {
    data.write("save.data", "progress");
    // Joined to the writable folder, an empty name would give that folder itself and take every
    // save with it.
    files().removeFolder("");
    EXPECT_FALSE(files().write("", "text"));
    EXPECT_EQ(data.read("save.data"), "progress");
}

TEST_F(FilesTest, RemovingALinkNeverRemovesWhatItPointsTo) {
    const TempFolder elsewhere;
    elsewhere.write("folder/kept", "kept");
    // A slash at the end makes the system follow a link to its folder, so those names have to be
    // trimmed before the link can be removed as a link.
    for (const char* name : {"link", "link/", "link//"}) {
        // This throws if the round before has left its link.
        std::filesystem::create_symlink(elsewhere.path("folder"), data.path("link"));
        EXPECT_TRUE(files().removeFolder(name)) << name;
        EXPECT_FALSE(std::filesystem::is_symlink(data.path("link"))) << name;
        EXPECT_EQ(elsewhere.read("folder/kept"), "kept") << name;
    }
    std::filesystem::create_symlink(elsewhere.path("folder/kept"), data.path("link"));
    EXPECT_TRUE(files().remove("link"));
    EXPECT_FALSE(std::filesystem::is_symlink(data.path("link")));
    EXPECT_EQ(elsewhere.read("folder/kept"), "kept");
}

// Whoever else can write to the folder may plant anything under a name that a write could take, and a
// killed run of an older version left its temporary file under a fixed one. A write takes a name that no one
// can guess, and leaves whatever stands under any other alone.
TEST_F(FilesTest, AWriteNeverGoesThroughWhatStandsUnderATemporaryName) {
    namespace fs = std::filesystem;
    const TempFolder elsewhere;
    elsewhere.write("profile", "kept");
    elsewhere.write("folder/kept", "kept");
    const std::string temporary = data.path("save.data.tmp");
    // Each obstacle would betray a write through it in its own way: the linked files would change,
    // "made" would appear, /dev/full would refuse the data, and opening the pipe would wait for a
    // reader.
    const std::pair<const char*, std::function<void()>> obstacles[] = {
        {"a link to a file", [&] { fs::create_symlink(elsewhere.path("profile"), temporary); }},
        {"a link to a folder", [&] { fs::create_symlink(elsewhere.path("folder"), temporary); }},
        {"a link to nowhere", [&] { fs::create_symlink(elsewhere.path("made"), temporary); }},
        {"a link to a full disk", [&] { fs::create_symlink("/dev/full", temporary); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); }},
        {"a folder", [&] { data.write("save.data.tmp/inside", "kept"); }},
        {"a file left by a kill", [&] { data.write("save.data.tmp", "half a save"); }},
    };
    for (const auto& [obstacle, plant] : obstacles) {
        plant();
        // symlink_status looks at the link itself; status would report the type of its target.
        const auto planted = fs::symlink_status(temporary).type();
        // The obstacle's name is also the content, so a file from the round before cannot pass for
        // this one.
        EXPECT_TRUE(files().write("save.data", obstacle)) << obstacle;
        EXPECT_EQ(data.read("save.data"), obstacle);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data.path("save.data")))) << obstacle;
        EXPECT_EQ(fs::symlink_status(temporary).type(), planted) << obstacle;
        // The name must be free for the next obstacle. For a link, remove_all takes just the link
        // and leaves the target for the checks at the end.
        fs::remove_all(temporary);
        EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), fs::directory_iterator()), 1)
            << obstacle << ": nothing is left beside the file";
    }
    EXPECT_EQ(elsewhere.read("profile"), "kept");
    EXPECT_EQ(elsewhere.read("folder/kept"), "kept");
    EXPECT_FALSE(elsewhere.has("made"));
}
