#pragma once

// A child run of this test program for the tests that kill a game at some point and start it again: this program
// started afresh (execl) to run one disabled test that finds its folders in the environment, in a process group
// of its own, so that a kill takes whatever it started too. It reports on a pipe.
//
// A fresh start, not a copy of the test process: a copy would inherit locks held by threads earlier tests left (an
// open audio device's), with no thread left to release them.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zarrow::test {

class ChildRun {
public:
    // Where the child finds the descriptor of the pipe it reports on.
    static constexpr const char* REPORT_FD = "ZARROW_CHILD_REPORT_FD";

    // Starts `childTest` ("Suite.DISABLED_Name") with `environment` set; pid() is -1 when no child could start.
    static ChildRun start(const std::string& childTest,
                          const std::vector<std::pair<std::string, std::string>>& environment) {
        ChildRun child;
        int fds[2];
        if (::pipe(fds) != 0) return child;
        std::fflush(nullptr);
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::string filter = "--gtest_filter=" + childTest;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            ::setpgid(0, 0);
            for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
            ::setenv(REPORT_FD, std::to_string(fds[1]).c_str(), 1);
            ::execl(self.c_str(), self.c_str(), filter.c_str(), "--gtest_also_run_disabled_tests",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            return child;
        }
        ::setpgid(pid, pid);
        child.m_pid = pid;
        child.m_in = fds[0];
        return child;
    }

    ChildRun() = default;
    ChildRun(ChildRun&& other) noexcept
        : m_pid(std::exchange(other.m_pid, -1)), m_in(std::exchange(other.m_in, -1)) {}
    ChildRun& operator=(ChildRun&&) = delete;
    ~ChildRun() {
        if (m_pid > 0) {
            kill();
            reap();
        }
    }

    pid_t pid() const { return m_pid; }

    // What the child reports up to (and with) `step` or a '!', or all of it until it closes the pipe; what came
    // so far after `seconds`.
    std::string readUntil(char step = 0, int seconds = 90) const {
        std::string got;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{m_in, POLLIN, 0};
            if (::poll(&p, 1, 200) != 1) continue;
            char c;
            if (::read(m_in, &c, 1) != 1) break;
            got += c;
            if (c == step || c == '!') break;
        }
        return got;
    }

    // The child and everything it started, at once.
    void kill() const {
        if (m_pid > 0) ::kill(-m_pid, SIGKILL);
    }

    // Waits for the child, then ends what it left running in its group; returns its wait status.
    int reap() {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        ::kill(-m_pid, SIGKILL);
        ::close(m_in);
        m_pid = -1;
        m_in = -1;
        return status;
    }

    // ---- the child's side ----

    // The pipe to report on, closed in whatever the child starts itself; -1 when this is no child run.
    static int reportPipe() {
        const char* fd = std::getenv(REPORT_FD);
        if (!fd) return -1;
        const int out = std::atoi(fd);
        ::fcntl(out, F_SETFD, FD_CLOEXEC);
        return out;
    }
    static void report(int out, const std::string& text) {
        [[maybe_unused]] const ssize_t n = ::write(out, text.data(), text.size());
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
};

} // namespace zarrow::test
