/*
 * Keeps three tables under one mutex: failures by account, failures by address and registration
 * buckets by address. A log-in first asks waitBeforeLogIn() and then reports its outcome through
 * failed() or succeeded(); nothing here blocks or sleeps, so the caller has to enforce the wait.
 * The calls that add entries prune the tables first.
 */
#include "LoginGuard.h"

#include <algorithm>

namespace zarrow::server {

// The caller must hold m_mutex. A table below MAX_FOLLOWED is left alone, so most calls cost
// little.
void LoginGuard::prune(int64_t now) {
    const int64_t forget = m_limits.longestWait.count();
    auto sweep = [&](auto& table, auto expired) {
        if (table.size() < MAX_FOLLOWED) return;
        for (auto it = table.begin(); it != table.end();) {
            if (expired(it->second)) it = table.erase(it);
            else ++it;
        }
        // Still full: the oldest half goes, as a table of that size is an attack in itself.
        while (table.size() >= MAX_FOLLOWED) table.erase(table.begin());
    };
    const auto quiet = [&](const Failures& f) { return now >= f.until && now - f.last >= forget; };
    sweep(m_accounts, quiet);
    sweep(m_addresses, quiet);
    const double full = static_cast<double>(m_limits.registrationBurst);
    const int64_t interval = std::max<int64_t>(1, m_limits.registrationInterval.count());
    // A bucket that would be full again by now equals a new one, so forgetting it loses nothing.
    sweep(m_registrations, [&](const Bucket& b) { return b.tokens + double(now - b.last) / double(interval) >= full; });
}

int64_t LoginGuard::waitBeforeLogIn(const std::string& name, const std::string& address, int64_t now) {
    std::lock_guard lock(m_mutex);
    int64_t wait = 0;
    // The longer of the two waits counts. find() adds no entry for names that are merely asked
    // about.
    for (auto* table : {&m_accounts, &m_addresses}) {
        const auto it = table->find(table == &m_accounts ? name : address);
        if (it != table->end()) wait = std::max(wait, it->second.until - now);
    }
    return std::max<int64_t>(0, wait);
}

void LoginGuard::note(std::map<std::string, Failures>& table, const std::string& key, size_t free, int64_t now) {
    Failures& f = table[key];
    // A run of failures ends once it has been quiet for the longest wait.
    if (f.count > 0 && now - f.last >= m_limits.longestWait.count()) f = Failures{};
    ++f.count;
    f.last = now;
    if (f.count > free) {
        // With the account defaults the 6th failure waits 2000 ms, the 7th 4000 and the 14th
        // 512000; the 15th would give 1024000 and is cut to 900000. The bound of 30 keeps the
        // shift in range.
        const size_t doublings = std::min<size_t>(f.count - free - 1, 30);
        const int64_t wait = std::min<int64_t>(m_limits.firstWait.count() << doublings, m_limits.longestWait.count());
        f.until = now + wait;
    }
}

void LoginGuard::failed(const std::string& name, const std::string& address, int64_t now) {
    std::lock_guard lock(m_mutex);
    prune(now);
    if (!name.empty()) note(m_accounts, name, m_limits.accountFailures, now);
    note(m_addresses, address, m_limits.addressFailures, now);
}

void LoginGuard::succeeded(const std::string& name) {
    std::lock_guard lock(m_mutex);
    m_accounts.erase(name);
}

int64_t LoginGuard::takeRegistration(const std::string& address, int64_t now) {
    std::lock_guard lock(m_mutex);
    prune(now);
    const double full = static_cast<double>(m_limits.registrationBurst);
    const double interval = static_cast<double>(std::max<int64_t>(1, m_limits.registrationInterval.count()));
    Bucket& b = m_registrations.try_emplace(address, Bucket{full, now}).first->second;
    // Refills in fractions, even when the request is then refused, so asking early loses nothing.
    b.tokens = std::min(full, b.tokens + double(now - b.last) / interval);
    b.last = now;
    if (b.tokens >= 1) {
        b.tokens -= 1;
        return 0;
    }
    // With the default interval, 0.25 tokens give 0.75 * 60000 + 1 = 45001 ms; the 1 makes up for
    // the fraction cut off.
    return static_cast<int64_t>((1 - b.tokens) * interval) + 1;
}

} // namespace zarrow::server
