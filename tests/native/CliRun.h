#pragma once
// Runs the built companion (TOLVANE_CLI) with its standard output and
// standard error captured, for the tests of its commands.

#include <string>

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the companion in `folder` (the test's own when empty).
CliRun RunCliIn(const std::string& folder, const std::string& arguments);
CliRun RunCli(const std::string& arguments);

// The bytes of the file at `path`; empty when it cannot be read.
std::string ReadAll(const std::string& path);
