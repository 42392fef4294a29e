// What ./play does for a user who is not root when a package is missing: sudo installs it where sudo can, and
// where it cannot, the user is told the command to run as root.
#include "engine/storage/ProgramFolder.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

using testing::EndsWith;

namespace fs = std::filesystem;

namespace {

// The repository holds the build folder, which may hold another.
std::string setUpScript() {
    for (fs::path folder = engine::programFolder(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path())
        if (fs::exists(folder / "tools/setup.sh"))
            return folder / "tools/setup.sh";
    return {};
}

// Stands in for sudo and the package tools, which find "tree" missing and note what they are told to install,
// and by whom. $SUDO is "free" for a sudo that asks for no password, "asks" for one that takes the password
// that it asks for, and "refuses" for one that turns the user away; the last two only at a terminal.
class Machine {
public:
    Machine() {
        ::chmod(root_.path().c_str(), 0777);
        fs::copy_file(setUpScript(), root_.path("setup.sh"));
        root_.write("packages.txt", "tree\n");
        // The tools that the set-up uses, and no others: the machine's own sudo must not be found.
        fs::create_directory(root_.path("bin"));
        for (const char* tool : {"env", "grep", "id", "sed"})
            fs::create_symlink("/usr/bin/" + std::string(tool), root_.path("bin/") + tool);
        stub("dpkg-query", "exit 1");
        stub("apt-get", R"(echo "${AS_ROOT:+sudo }apt-get $*" >>"$CALLS")");
        stub("sudo", R"(
            if [[ $1 == -n ]]; then
                [[ $SUDO == free ]]
                exit
            fi
            if [[ $SUDO != free ]] && ! { : </dev/tty; } 2>/dev/null; then
                echo "sudo: a terminal is required to read the password" >&2
                exit 1
            fi
            if [[ $SUDO == refuses ]]; then
                echo "$(id -un) is not in the sudoers file." >&2
                exit 1
            fi
            [[ $1 == -v ]] || AS_ROOT=yes "$@"
        )");
    }

    // As a user who is not root, with or without a terminal; without sudo when `sudo` is empty.
    ShellResult install(const std::string& sudo, bool atATerminal) const {
        if (sudo.empty())
            fs::remove(root_.path("bin/sudo"));
        const std::string script = "export PATH=" + root_.path("bin") + " CALLS=" + root_.path("calls") +
                                   " SUDO=" + sudo + "\nroot=" + root_.path() + "\nsource " +
                                   root_.path("setup.sh") + "\ninstall_packages </dev/null";
        root_.write("script", script);
        const std::string asAUser =
            ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
        const std::string run = "bash " + root_.path("script");
        ShellResult result = runShell(
            asAUser + (atATerminal ? "script -qec '" + run + "' /dev/null" : "setsid -w " + run) + " 2>&1");
        // A terminal ends its lines so.
        std::erase(result.output, '\r');
        return result;
    }

    std::string calls() const { return root_.read("calls"); }

private:
    void stub(const std::string& name, const std::string& body) const {
        root_.write("bin/" + name, "#!/bin/bash\n" + body + "\n");
        ::chmod(root_.path("bin/" + name).c_str(), 0755);
    }

    TempFolder root_;
};

TEST(SetUpTest, SudoInstallsWhatIsMissingWhereItCanAndOtherwiseTheRootCommandIsSaid) {
    ASSERT_NE(setUpScript(), "");
    const std::string installed =
        "sudo apt-get -q -o DPkg::Lock::Timeout=120 update\n"
        "sudo apt-get -q -o DPkg::Lock::Timeout=120 install --yes --no-install-recommends tree\n";
    const std::string rootCommand = "As root, run: apt-get install tree\n";
    const struct {
        const char* name;
        std::string sudo;
        bool atATerminal;
        int exitCode;
        // What was installed, and whether as root.
        std::string calls;
        // The end of what the user reads.
        std::string said;
    } cases[] = {
        {"a password is not needed", "free", false, 0, installed, "Installing tree\n"},
        {"a password is asked at a terminal", "asks", true, 0, installed, "Installing tree\n"},
        {"no terminal to ask a password at", "asks", false, 1, "", rootCommand},
        {"no right to use sudo", "refuses", true, 1, "", "is not in the sudoers file.\n" + rootCommand},
        {"no sudo", "", false, 1, "", rootCommand},
    };
    for (const auto& [name, sudo, atATerminal, exitCode, calls, said] : cases) {
        SCOPED_TRACE(name);
        const Machine machine;
        const ShellResult result = machine.install(sudo, atATerminal);
        EXPECT_EQ(result.exitCode, exitCode) << result.output;
        EXPECT_EQ(machine.calls(), calls);
        EXPECT_THAT(result.output, EndsWith(said));
    }
}

} // namespace
