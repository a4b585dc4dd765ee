#pragma once
// Processes for tests that run the game's executable beside helpers (an X server, a window manager):
// started with their own environment, stopped and reaped when they go out of scope.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct Child {
    pid_t pid = -1;
    Child(std::vector<std::string> args, const std::vector<std::string>& env,
          const std::string& out = "/dev/null") {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envCopy = env;
        for (char** e = environ; *e; ++e) envCopy.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : envCopy) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        if (posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Child() { Stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    // False once it has ended (it is then reaped).
    bool Running() {
        if (pid <= 0) return false;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == 0) return true;
        pid = -1;
        return false;
    }
    int Stop(int sig = SIGTERM) {
        if (pid <= 0) return -1;
        kill(pid, sig);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Polls `path` until it holds `text` `count` times, or the time is up.
inline bool WaitFor(const std::string& path, const std::string& text, int count, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
        const std::string s = ReadFile(path);
        int n = 0;
        for (size_t p = s.find(text); p != std::string::npos; p = s.find(text, p + 1)) ++n;
        if (n >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

inline bool Exists(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// An Xvfb server on a display of its own, the first free one from `first` on (a display another
// process holds, the tests of another checkout among them, is passed over); `ready` is false when
// none came up.
struct VirtualDisplay {
    std::string name;
    std::unique_ptr<Child> server;
    bool ready = false;
    VirtualDisplay(int first, const std::string& screen) {
        for (int number = first; number < first + 100 && !ready; ++number) {
            if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
            name = ":" + std::to_string(number);
            server = std::make_unique<Child>(
                std::vector<std::string>{"Xvfb", name, "-screen", "0", screen, "-nolisten", "tcp"},
                std::vector<std::string>{});
            // Up when its socket is there while it still runs; a server that lost the display to
            // another one ends at once.
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            for (int i = 0; i < 50 && server->Running(); ++i) {
                if ((ready = std::filesystem::exists(socket) && server->Running())) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    }
};

}  // namespace testsupport
