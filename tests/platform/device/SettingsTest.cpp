/*
 * Checks how settings are read from INI-style text, how environment variables override them, and
 * how one set is installed for the whole process. Parsing takes its environment as a function, so
 * those tests need no real variables; the default path does read the real ones, which the last
 * test saves and puts back.
 */
#include "platform/device/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

using zarrow::platform::Settings;

namespace {

Settings::Environment fakeEnvironment(std::map<std::string, std::string> values) {
    // The lambda owns the map, so the function stays valid after this call returns. A missing name
    // gives nullopt, which differs from a variable set to an empty string.
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

} // namespace

TEST(Settings, ReadsKeyValueLinesAndTheEnvironmentOverrides) {
    auto settings = Settings::parse(
        "# deployment\n"
        "[backend]\n"
        "GAME_ID = abc-123\n"
        "UA_KEY=a2V5OnNlY3JldA==\r\n"
        "; comment\n"
        "no equals sign\n"
        "=orphan\n"
        "PING_URL=http://example.invalid/ping\n",
        fakeEnvironment({{"ZARROW_PING_URL", "http://override.invalid/"}, {"ZARROW_FB_APP_ID", "42"}}));
    // The spaces around "=" are dropped, and the section header does not become part of the key.
    EXPECT_EQ(settings->get("GAME_ID"), "abc-123");
    // Split at the first "=", so Base64 padding stays.
    EXPECT_EQ(settings->get("UA_KEY"), "a2V5OnNlY3JldA==");
    EXPECT_EQ(settings->get("PING_URL"), "http://override.invalid/");
    // No line in the text has this key: the environment can add a setting as well as override one.
    EXPECT_EQ(settings->get("FB_APP_ID"), "42");
    EXPECT_EQ(settings->get("GAME_URL"), "");
    EXPECT_FALSE(settings->has("GAME_URL"));
    // The line "=orphan" has an empty key and must not be stored under it.
    EXPECT_EQ(settings->get(""), "");
    // The prefix is added, letters become capitals and the dot becomes an underscore.
    EXPECT_EQ(Settings::environmentName("analytics.hashSecret"), "ZARROW_ANALYTICS_HASHSECRET");
}

TEST(Settings, MissingFileMeansEverythingOffAndInstallReplacesTheRunsSettings) {
    auto none = Settings::load("/nonexistent/zarrow/settings.ini", fakeEnvironment({}));
    EXPECT_EQ(none->get("GAME_ID"), "");

    // The process id keeps test runs at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("zarrow-settings-" + std::to_string(::getpid()));
    {
        std::ofstream out(file);
        out << "GAME_ID=from-file\n";
    }
    auto loaded = Settings::load(file, fakeEnvironment({}));
    EXPECT_EQ(loaded->get("GAME_ID"), "from-file");
    std::filesystem::remove(file);

    // install hands back the settings it replaces; they are put back below so that later tests
    // find them.
    auto previous = Settings::install(std::move(loaded));
    EXPECT_EQ(Settings::i().get("GAME_ID"), "from-file");
    Settings::install(std::move(previous));
}

TEST(Settings, DefaultPathFollowsTheEnvironment) {
    const char* saved = std::getenv("ZARROW_SETTINGS");
    const std::string savedValue = saved ? saved : "";
    ::setenv("ZARROW_SETTINGS", "/etc/zarrow/test.ini", 1);
    EXPECT_EQ(Settings::defaultPath(), std::filesystem::path("/etc/zarrow/test.ini"));
    ::unsetenv("ZARROW_SETTINGS");
    // Only the last two parts are checked, because the directories above depend on the machine.
    EXPECT_EQ(Settings::defaultPath().filename(), "settings.ini");
    EXPECT_EQ(Settings::defaultPath().parent_path().filename(), "zarrow");
    if (saved) ::setenv("ZARROW_SETTINGS", savedValue.c_str(), 1);
}
