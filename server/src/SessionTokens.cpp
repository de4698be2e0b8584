/*
 * Issues random session tokens and resolves them to users. Two maps mirror each other: each
 * session's token is also its user's entry in m_tokenOf, so whatever removes or replaces one must
 * treat the other alike. issue and userOf take the mutex; sweep takes none and relies on issue
 * holding it.
 */
#include "SessionTokens.h"

#include <sodium.h>

#include <vector>

namespace zarrow::server {

std::string SessionTokens::randomHex(size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    randombytes_buf(raw.data(), raw.size());
    // sodium_bin2hex also writes a closing zero, hence the extra character that pop_back drops: 32
    // bytes give 64 digits.
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), raw.data(), raw.size());
    hex.pop_back();
    return hex;
}

std::string SessionTokens::issue(const std::string& userId, int64_t now) {
    const std::string token = randomHex(32);
    std::lock_guard lock(m_mutex);
    if (const auto old = m_tokenOf.find(userId); old != m_tokenOf.end()) m_sessions.erase(old->second);
    // The ended sessions go now and then as new ones come; the table holds at most one token per user.
    if (++m_issued % 256 == 0) sweep(now);
    m_sessions[token] = Session{userId, now + m_lifetime};
    m_tokenOf[userId] = token;
    return token;
}

void SessionTokens::sweep(int64_t now) {
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (it->second.expires <= now) {
            m_tokenOf.erase(it->second.userId);
            it = m_sessions.erase(it);
        } else {
            ++it;
        }
    }
}

std::optional<std::string> SessionTokens::userOf(const std::string& token, int64_t now) {
    std::lock_guard lock(m_mutex);
    const auto it = m_sessions.find(token);
    // The end is exclusive: issued at 1,000 with a lifetime of 500, a token serves at 1,499 but
    // not at 1,500.
    if (it == m_sessions.end() || it->second.expires <= now) return std::nullopt;
    return it->second.userId;
}

} // namespace zarrow::server
