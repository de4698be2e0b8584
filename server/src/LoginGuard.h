#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace zarrow::server {

// What slows down guessing and mass registration, in memory only: after a run of failed log-ins an account, and an
// address, must wait before the next try, a wait that doubles with each further failure; registrations from one
// address draw on a bucket that refills at a steady rate. Safe for use from several threads. Times are
// milliseconds of a monotonic clock, given by the caller.
class LoginGuard {
public:
    struct Limits {
        // Failed log-ins of one account, and from one address, before any wait.
        size_t accountFailures = 5;
        size_t addressFailures = 20;
        // The wait after the first failure past those; it doubles up to the longest.
        std::chrono::milliseconds firstWait{2000};
        std::chrono::milliseconds longestWait{15 * 60 * 1000};
        // Registrations from one address at once, and how often the bucket gains one back.
        size_t registrationBurst = 10;
        std::chrono::milliseconds registrationInterval{60 * 1000};
    };
    // Accounts and addresses followed at once; past that, the ones whose wait is over are forgotten.
    static constexpr size_t MAX_FOLLOWED = 100'000;

    explicit LoginGuard(Limits limits) : m_limits(limits) {}

    // Milliseconds before a log-in of that name from that address may be tried; 0 when it may be now.
    int64_t waitBeforeLogIn(const std::string& name, const std::string& address, int64_t now);
    // A wrong password (name given) or an unknown name (name empty).
    void failed(const std::string& name, const std::string& address, int64_t now);
    // The account's run of failures ends; the address's does not, or one's own account would clear it.
    void succeeded(const std::string& name);
    // Takes a registration from the address's bucket: 0 when there was one, else the milliseconds until one.
    int64_t takeRegistration(const std::string& address, int64_t now);

private:
    struct Failures {
        size_t count = 0;
        int64_t last = 0;
        int64_t until = 0;
    };
    struct Bucket {
        double tokens = 0;
        int64_t last = 0;
    };
    void note(std::map<std::string, Failures>& table, const std::string& key, size_t free, int64_t now);
    void prune(int64_t now);

    const Limits m_limits;
    std::mutex m_mutex;
    std::map<std::string, Failures> m_accounts;
    std::map<std::string, Failures> m_addresses;
    std::map<std::string, Bucket> m_registrations;
};

} // namespace zarrow::server
