/*
 * Resolves named settings from three layers: values forced by the run, then environment variables,
 * then values parsed from a file or set later. One instance is shared by the whole run; it is
 * loaded on first use and can be swapped or dropped, after which the next use loads it again.
 * Parsing skips lines it cannot use instead of failing, so a faulty file still yields its readable
 * entries.
 */
#include "platform/device/Settings.h"

#include "platform/core/ResetRegistry.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace zarrow::platform {

namespace fs = std::filesystem;

namespace {

// Being a local static, the slot exists from its first use, whatever the order in which files
// initialize their globals. A reset destroys the settings it holds, so references obtained from
// i() must not be kept across one.
std::unique_ptr<Settings>& slot() {
    static std::unique_ptr<Settings> s_settings;
    return s_settings;
}

// Tests point the settings at their own servers; the next i() reads the run's settings again.
const bool registered = ResetRegistry::add("Settings", [] { slot().reset(); }, ResetRegistry::PLATFORM);

// A trailing carriage return goes too: files are read in binary mode, so lines ending in CRLF
// still carry it.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

} // namespace

Settings::Settings(Environment environment) : m_environment(std::move(environment)) {}

Settings& Settings::i() {
    auto& settings = slot();
    if (!settings) settings = load(defaultPath());
    return *settings;
}

// The caller owns the returned settings; references taken from i() earlier stay valid only as long
// as it keeps them.
std::unique_ptr<Settings> Settings::install(std::unique_ptr<Settings> settings) {
    auto previous = std::move(slot());
    slot() = std::move(settings);
    return previous;
}

fs::path Settings::defaultPath() {
    const char* explicitPath = std::getenv("ZARROW_SETTINGS");
    if (explicitPath && *explicitPath) return fs::path(explicitPath);
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory specification asks, and the
    // home directory is used instead.
    if (xdg && *xdg == '/') return fs::path(xdg) / "zarrow" / "settings.ini";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".config" / "zarrow" / "settings.ini";
}

std::unique_ptr<Settings> Settings::load(const fs::path& file, Environment environment) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::make_unique<Settings>(std::move(environment));
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // Only the input stream is tested. An empty file sets the fail bit on the output stream alone,
    // so it is parsed as having no values and is not reported.
    if (!in || in.bad()) {
        std::cerr << "zarrow: settings file " << file.string() << " cannot be read; using no file settings\n";
        return std::make_unique<Settings>(std::move(environment));
    }
    return parse(text.str(), std::move(environment));
}

std::unique_ptr<Settings> Settings::parse(std::string_view text, Environment environment) {
    auto settings = std::make_unique<Settings>(std::move(environment));
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack a newline; it then runs to the end of the text.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trimBlanks(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#' || line.front() == ';' || line.front() == '[') continue;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = trimBlanks(line.substr(0, eq));
        if (key.empty()) continue;
        // A repeated key keeps its last value. Because only the first "=" splits, " url = a=b "
        // gives the key "url" and the value "a=b".
        settings->m_values[std::string(key)] = std::string(trimBlanks(line.substr(eq + 1)));
    }
    return settings;
}

Settings::Environment Settings::processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

// For example, "social.app-id" becomes ZARROW_SOCIAL_APP_ID. Different keys can share a variable:
// "a.b" and "a-b" both read ZARROW_A_B.
std::string Settings::environmentName(const std::string& key) {
    std::string name = "ZARROW_";
    for (unsigned char c : key) name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
    return name;
}

std::string Settings::get(const std::string& key) const {
    if (auto forced = m_forced.find(key); forced != m_forced.end()) return forced->second;
    if (m_environment) {
        // A variable that is set but empty still counts as an answer, so it hides the file's value
        // and turns the setting off.
        if (auto value = m_environment(environmentName(key))) return *value;
    }
    auto it = m_values.find(key);
    return it == m_values.end() ? std::string() : it->second;
}

bool Settings::has(const std::string& key) const { return !get(key).empty(); }

// Changes the file layer only, so a forced value or an environment variable for the same key still
// wins in get().
void Settings::set(const std::string& key, std::string value) { m_values[key] = std::move(value); }

void Settings::force(const std::string& key, std::string value) { m_forced[key] = std::move(value); }

} // namespace zarrow::platform
