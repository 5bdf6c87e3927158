#include "tests/support/spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string_view>

extern char** environ;

namespace testing_support {

int runProgram(const std::vector<std::string>& argv, const std::string& stdoutPath, const std::string& stderrPath) {
    std::vector<std::string> arguments = argv;
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The program's language is its own (English unless the test asks): the
    // locale variables of whoever runs the tests are left out.
    std::vector<char*> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry = *variable;
        const bool locale = entry.starts_with("LANGUAGE=") || entry.starts_with("LC_ALL=") ||
                            entry.starts_with("LC_MESSAGES=") || entry.starts_with("LANG=");
        if (!locale) environment.push_back(*variable);
    }
    environment.push_back(nullptr);
    pid_t pid = 0;
    // A program named without a path (a launcher such as valgrind) is looked up on PATH.
    const int spawned = posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace testing_support
