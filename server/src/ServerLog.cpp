/*
 * Writes log lines to a stream, limiting how many each source gets per window. Both writers pass
 * text through printable and hold the mutex while writing; line also keeps the per-source counts
 * under it.
 */
#include "ServerLog.h"

#include <ostream>

namespace zarrow::server {

namespace {

// A steady clock keeps windows from stretching or shrinking when the system time is set.
int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

ServerLog::ServerLog(std::ostream& out, size_t lines, std::chrono::milliseconds window)
    : m_out(out), m_lines(lines), m_windowMs(window.count()) {}

std::string ServerLog::printable(std::string_view text, size_t max) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // Unsigned, so bytes past 127 escape correctly and index digits within range.
    for (unsigned char c : text) {
        const bool plain = c >= 0x20 && c < 0x7f && c != '\\';
        const size_t width = plain ? 1 : 4;
        // With max 8, "abcdefghij" becomes "abcde...": characters are dropped until the dots fit.
        if (max != std::string::npos && out.size() + width > max) {
            while (out.size() + 3 > max && !out.empty()) out.pop_back();
            return out + "...";
        }
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

void ServerLog::notice(std::string_view text) {
    std::lock_guard lock(m_mutex);
    m_out << "zarrow-server: " << printable(text, std::string::npos) << "\n";
    m_out.flush();
}

void ServerLog::line(const std::string& source, std::string_view text) {
    const int64_t now = nowMs();
    std::lock_guard lock(m_mutex);
    if (m_windows.size() >= MAX_SOURCES && !m_windows.count(source)) {
        for (auto it = m_windows.begin(); it != m_windows.end();) {
            // A source with lines left out is kept, or its count would be lost unreported.
            if (now - it->second.startMs >= m_windowMs && it->second.left == 0) it = m_windows.erase(it);
            else ++it;
        }
    }
    // Past the bound even after forgetting the quiet ones, new sources share one window.
    const std::string key = m_windows.size() >= MAX_SOURCES && !m_windows.count(source) ? "other sources" : source;
    Window& w = m_windows[key];
    // A window starts at a source's first line after the previous one ran out, so the count left
    // out waits for that line.
    if (now - w.startMs >= m_windowMs) {
        if (w.left > 0)
            m_out << "zarrow-server: " << w.left << " more lines" << (key.empty() ? "" : " about " + printable(key, 64))
                  << " left out\n";
        w = Window{now, 0, 0};
    }
    if (w.written >= m_lines) {
        ++w.left;
        return;
    }
    ++w.written;
    m_out << "zarrow-server: " << printable(text) << "\n";
    m_out.flush();
}

} // namespace zarrow::server
