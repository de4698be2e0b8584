#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace zarrow::server {

// The server's log: one line per event, "zarrow-server: " and the text. What a client sent may be in the text, so
// every line is made printable (control bytes, bytes past ASCII and backslashes written as \xNN escapes, a line
// never broken) and cut to MAX_LINE characters. Each source (a peer address) gets at most `lines` lines in each
// window; what it sends past that is counted and told in one line when its next window opens. Safe for use from
// several threads.
class ServerLog {
public:
    static constexpr size_t MAX_LINE = 400;
    // Sources followed at once; past that, the quiet ones are forgotten.
    static constexpr size_t MAX_SOURCES = 4096;

    explicit ServerLog(std::ostream& out, size_t lines = 20, std::chrono::milliseconds window = std::chrono::seconds(10));

    // A line about `source` ("" for the server's own), under the source's rate.
    void line(const std::string& source, std::string_view text);
    // The server's own words (its start, its database), whole and never held back.
    void notice(std::string_view text);

    // The text made printable and cut to `max` characters ("..." ending a cut text).
    static std::string printable(std::string_view text, size_t max = MAX_LINE);

private:
    struct Window {
        int64_t startMs = 0;
        size_t written = 0;
        size_t left = 0;
    };

    std::ostream& m_out;
    const size_t m_lines;
    const int64_t m_windowMs;
    std::mutex m_mutex;
    std::map<std::string, Window> m_windows;
};

} // namespace zarrow::server
