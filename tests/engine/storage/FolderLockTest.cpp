#include "engine/storage/FolderLock.h"

#include "support/LogCapture.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace engine;

namespace fs = std::filesystem;

namespace {

// The message, or empty when the lock was had or the folder went unguarded.
std::string refusalOf(const std::string& folder) {
    try {
        const FolderLock lock(folder);
        return {};
    } catch (const FolderLock::InUse& inUse) {
        return inUse.what();
    }
}

TEST(FolderLockTest, OneLockAtATimeHoldsAFolder) {
    const TempFolder folder, other;
    {
        const FolderLock first(folder.path());
        EXPECT_TRUE(first.isHeld());
        EXPECT_EQ(refusalOf(folder.path()), "the game is already running on " + folder.path());
        EXPECT_TRUE(FolderLock(other.path()).isHeld());
    }
    const FolderLock next(folder.path());
    EXPECT_TRUE(next.isHeld());
    EXPECT_EQ(folder.read(FolderLock::kFileName), "");
}

// A browser that the game opened may well outlive it.
TEST(FolderLockTest, AProgramStartedUnderTheLockDoesNotKeepIt) {
    const TempFolder folder;
    pid_t sleeper = 0;
    {
        const FolderLock lock(folder.path());
        char program[] = "sleep", seconds[] = "60";
        char* const arguments[] = {program, seconds, nullptr};
        ASSERT_EQ(posix_spawnp(&sleeper, program, nullptr, nullptr, arguments, environ), 0);
    }
    EXPECT_TRUE(FolderLock(folder.path()).isHeld());
    kill(sleeper, SIGKILL);
    waitpid(sleeper, nullptr, 0);
}

// Where the game ran before, without a lock, it runs still; and what a link points to is not the game's.
TEST(FolderLockTest, WhereNoLockCanBeHadTheFolderGoesUnguardedAndNothingElseIsTouched) {
    const TempFolder outside;
    outside.write("precious", "precious");
    const std::string lockFile = FolderLock::kFileName;
    const struct {
        const char* name;
        std::function<void(const TempFolder&)> prepare;
    } cases[] = {
        {"a link to a file",
         [&](auto& data) { fs::create_symlink(outside.path("precious"), data.path(lockFile)); }},
        {"a link to nothing",
         [&](auto& data) { fs::create_symlink(outside.path("made"), data.path(lockFile)); }},
        {"a folder", [&](auto& data) { fs::create_directory(data.path(lockFile)); }},
        {"a pipe", [&](auto& data) { mkfifo(data.path(lockFile).c_str(), 0600); }},
        {"no such folder", [](auto& data) { fs::remove(data.path()); }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        const TempFolder data;
        prepare(data);
        const LogCapture log;
        const FolderLock lock(data.path());
        EXPECT_FALSE(lock.isHeld());
        EXPECT_TRUE(log.has("cannot lock " + data.path(lockFile)));
        EXPECT_FALSE(FolderLock(data.path()).isHeld()) << "nor is a second copy refused";
    }
    EXPECT_EQ(outside.read("precious"), "precious");
    EXPECT_FALSE(outside.has("made"));
}

// Say another user's copy, which can only read the owner's folder: it saves nothing there, and must not keep
// the owner out, whether or not the game has run there before.
TEST(FolderLockTest, ACopyThatCannotWriteToTheFolderLeavesItToOneThatCan) {
    for (const bool ranThereBefore : {false, true}) {
        SCOPED_TRACE(ranThereBefore);
        const TempFolder data;
        if (ranThereBefore) {
            const FolderLock earlierRun(data.path());
        }
        std::optional<ReadOnlyFolder> readOnly(std::in_place, data.path());
        const LogCapture log;
        const FolderLock reader(data.path());
        EXPECT_FALSE(reader.isHeld());
        EXPECT_FALSE(log.has("cannot lock"));
        readOnly.reset();
        const FolderLock owner(data.path());
        EXPECT_TRUE(owner.isHeld());
        EXPECT_NE(refusalOf(data.path()), "") << "two copies that can write still keep each other out";
    }
}

// In a folder that several users write to, the lock file may be another's, which this copy can only read.
TEST(FolderLockTest, ALockFileThatCanOnlyBeReadLocksStill) {
    const TempFolder data, elsewhere;
    { const FolderLock earlierRun(data.path()); }
    fs::permissions(data.path(FolderLock::kFileName), fs::perms::owner_read);
    // Which takes from root the right to write where permissions say no.
    const ReadOnlyFolder withoutPrivilege(elsewhere.path());
    const FolderLock lock(data.path());
    EXPECT_TRUE(lock.isHeld());
    EXPECT_NE(refusalOf(data.path()), "");
}

} // namespace
