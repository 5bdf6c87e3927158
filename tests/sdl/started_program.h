#pragma once
// A program the test starts, with its standard output read line by line, and
// ended (SIGTERM) with the test: the stand-ins for the desktop's services.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace sdl_test {

class Started {
public:
    explicit Started(std::vector<std::string> argv) {
        std::array<int, 2> pipeEnds{};
        if (pipe(pipeEnds.data()) != 0) return;
        posix_spawn_file_actions_t actions{};
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::vector<char*> arguments;
        for (std::string& argument : argv) arguments.push_back(argument.data());
        arguments.push_back(nullptr);
        if (posix_spawnp(&pid_, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        output_ = fdopen(pipeEnds[0], "r");
    }
    ~Started() { stop(); }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    // The next line it wrote, without its line end; none once it has ended.
    std::optional<std::string> line() {
        std::array<char, 512> text{};
        if (output_ == nullptr || std::fgets(text.data(), text.size(), output_) == nullptr) return std::nullopt;
        std::string read(text.data());
        if (!read.empty() && read.back() == '\n') read.pop_back();
        return read;
    }
    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        if (output_ != nullptr) std::fclose(output_);
        output_ = nullptr;
    }

private:
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
};

}  // namespace sdl_test
