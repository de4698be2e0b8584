#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

// zarrow-server as a child process: started with arguments, its ports read from the line it prints, stopped by its
// process id.
class ServerProcess {
public:
    struct Setup {
        // Where its stderr goes; the test's own when empty.
        std::filesystem::path errors;
        // Resource limits the child starts under (RLIMIT_FSIZE, RLIMIT_NOFILE, ...), soft and hard alike except
        // that the hard file-size limit stays, so that a test may raise the soft one again.
        std::vector<std::pair<int, rlim_t>> limits;
    };

    // Beside the test programs: they live in the build folder's tests/ folder.
    static std::filesystem::path program() {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "server" / "zarrow-server";
    }

    explicit ServerProcess(std::vector<std::string> args, const Setup& setup = {}) {
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
        const std::string path = program().string();
        m_pid = ::fork();
        if (m_pid < 0) throw std::runtime_error("fork failed");
        if (m_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            if (!setup.errors.empty()) {
                const int fd = ::open(setup.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                if (fd >= 0) ::dup2(fd, STDERR_FILENO);
            }
            // A file past its size limit fails its write instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            for (const auto& [resource, value] : setup.limits) {
                rlimit limit{};
                ::getrlimit(resource, &limit);
                limit.rlim_cur = value;
                if (resource != RLIMIT_FSIZE) limit.rlim_max = value;
                ::setrlimit(resource, &limit);
            }
            std::vector<char*> argv{const_cast<char*>(path.c_str())};
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(path.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        FILE* in = ::fdopen(out[0], "r");
        char line[256] = {};
        const bool read = std::fgets(line, sizeof line, in) != nullptr;
        std::fclose(in);
        if (!read || std::sscanf(line, "zarrow-server http=%d room=%d", &m_httpPort, &m_roomPort) != 2) {
            stop();
            throw std::runtime_error("zarrow-server did not start: " + path);
        }
    }
    ~ServerProcess() { stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Runs a server that is meant not to start and gives its exit status (-1 when it started after all).
    static int refusedStart(std::vector<std::string> args, const Setup& setup) {
        try {
            ServerProcess started(std::move(args), setup);
            return -1;
        } catch (const std::runtime_error&) {
            return s_lastStatus;
        }
    }

    // The program's exit status (128 and the signal when one ended it); -1 when it was stopped already. Under the
    // thread sanitizer a race it met makes the status 66.
    int stop() {
        if (m_pid <= 0) return -1;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        s_lastStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // The child still runs (it has not ended by itself).
    bool running() {
        if (m_pid <= 0) return false;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == 0) return true;
        s_lastStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_pid = -1;
        return false;
    }
    pid_t pid() const { return m_pid; }
    int httpPort() const { return m_httpPort; }
    int roomPort() const { return m_roomPort; }
    std::string backendUrl() const { return "http://127.0.0.1:" + std::to_string(m_httpPort); }
    std::string roomUrl() const { return "ws://127.0.0.1:" + std::to_string(m_roomPort) + "/room"; }
    std::string fileStoreUrl() const { return backendUrl() + "/files"; }

private:
    pid_t m_pid = -1;
    int m_httpPort = 0;
    int m_roomPort = 0;
    static inline int s_lastStatus = -1;
};
