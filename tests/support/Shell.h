// Runs other programs from a test.
#pragma once

#include <string>

struct ShellResult {
    // 128 and up for a signal.
    int exitCode = 0;
    std::string output;
    std::string errors;
};

// Runs a bash script, with empty input, in the folder of the test program: "./plankor --help".
// A script that takes more than two minutes is ended.
ShellResult runShell(const std::string& script);
