/*
 * Writes the script into a temporary folder, runs it there through std::system with both streams
 * sent to files, and reads these back before the folder goes.
 */
#include "support/Shell.h"

#include "engine/storage/ProgramFolder.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <sys/wait.h>

namespace {

// A single quote closes the word, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
std::string quoted(const std::string& word) {
    std::string result = "'";
    for (const char c : word)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

} // namespace

ShellResult runShell(const std::string& script) {
    const TempFolder folder;
    folder.write("script", script);
    const std::string command = "cd " + quoted(engine::programFolder()) + " && timeout -k 5 120 bash " +
                                quoted(folder.path("script")) + " </dev/null >" +
                                quoted(folder.path("output")) + " 2>" + quoted(folder.path("errors"));
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), folder.read("output"),
            folder.read("errors")};
}
