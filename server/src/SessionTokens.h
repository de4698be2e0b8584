#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace zarrow::server {

// The session tokens of logged-in users: random, each valid for `lifetime` after its log-in, and one per user, so
// that a new log-in of the same device account revokes the one before. A room joined with a token stays open when
// the token ends; a new join, an error-log entry or an issue report need a live one. Safe for use from several
// threads; times are milliseconds of a monotonic clock, given by the caller.
class SessionTokens {
public:
    explicit SessionTokens(std::chrono::milliseconds lifetime) : m_lifetime(lifetime.count()) {}

    // A new token for the user; the user's earlier token no longer serves.
    std::string issue(const std::string& userId, int64_t now);
    // The user of a live token; none for an unknown, revoked or expired one.
    std::optional<std::string> userOf(const std::string& token, int64_t now);

    static std::string randomHex(size_t bytes);

private:
    struct Session {
        std::string userId;
        int64_t expires = 0;
    };
    void sweep(int64_t now);

    const int64_t m_lifetime;
    uint64_t m_issued = 0;
    std::mutex m_mutex;
    std::map<std::string, Session> m_sessions;      // token -> session
    std::map<std::string, std::string> m_tokenOf;  // user id -> token
};

} // namespace zarrow::server
