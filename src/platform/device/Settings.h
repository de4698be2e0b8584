#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zarrow::platform {

// Deployment settings (backend and social identifiers, service addresses, credentials), kept out of the source.
// Read from a settings file of `key=value` lines; an environment variable ZARROW_<KEY> (the key upper-cased, other
// characters than letters and digits as "_") overrides the file. An absent setting is "" and means "off". Values
// may be secrets: nothing here logs or prints them.
class Settings {
public:
    // Looks up an environment variable; the default reads the process environment.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // No file values; the environment still applies.
    explicit Settings(Environment environment = processEnvironment());

    // The settings of the run: made on first use from defaultPath() and the process environment.
    static Settings& i();
    // Replaces the settings of the run (null makes the next i() load them again); returns the previous ones.
    static std::unique_ptr<Settings> install(std::unique_ptr<Settings> settings);

    // $ZARROW_SETTINGS, else $XDG_CONFIG_HOME/zarrow/settings.ini, else ~/.config/zarrow/settings.ini.
    static std::filesystem::path defaultPath();
    // A missing or unreadable file gives no file values (an unreadable one is reported by path on stderr).
    static std::unique_ptr<Settings> load(const std::filesystem::path& file,
                                          Environment environment = processEnvironment());
    // Blank lines and lines starting with "#" or ";" are skipped, as are "[section]" lines and lines without "=".
    // Key and value are split at the first "=" and trimmed of blanks and tabs.
    static std::unique_ptr<Settings> parse(std::string_view text, Environment environment = processEnvironment());

    static Environment processEnvironment();
    static std::string environmentName(const std::string& key);

    std::string get(const std::string& key) const;
    bool has(const std::string& key) const;
    void set(const std::string& key, std::string value);
    // A value decided by the run itself (the command line, the game's own server), which beats the file and the
    // environment.
    void force(const std::string& key, std::string value);

private:
    std::map<std::string, std::string> m_values;
    std::map<std::string, std::string> m_forced;
    Environment m_environment;
};

} // namespace zarrow::platform
