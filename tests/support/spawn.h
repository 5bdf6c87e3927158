#pragma once
// Runs a program to its end, with standard output and error going to files.

#include <string>
#include <vector>

namespace testing_support {

// Returns the exit status, 128 + signal number when killed, -1 when the
// program could not be started.
int runProgram(const std::vector<std::string>& argv, const std::string& stdoutPath, const std::string& stderrPath);

}  // namespace testing_support
