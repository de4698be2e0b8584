/*
 * Pins down the game's constants: how a version is cut from a longer number, the table of embedded
 * sounds with its lookup by name, and the identifiers taken from the installed settings. The last
 * test replaces the process-wide settings and has to put the earlier ones back.
 */
#include "Constants.h"
#include "Platforms.h"

#include "platform/device/Settings.h"

#include <gtest/gtest.h>

#include <set>

using zarrow::Constants;
using zarrow::Platforms;
using zarrow::platform::Settings;

TEST(Constants, VersionIsTheNumberUpToTwoCharactersAfterTheFirstPointEndingAtTheSecond) {
    struct Case {
        const char* number;
        const char* version;
    };
    // In "10.20.30" the point is at index 2, so the cut keeps five characters. "2.0.13" would keep
    // "2.0.1" but ends at the second point. Without a point two characters remain, as if the point
    // were at -1.
    const Case cases[] = {
        {"1.65.0", "1.65"},
        {"2.1.0", "2.1"},
        {"2.0.13", "2.0"},
        {"10.20.30", "10.20"},
        {"165", "16"},
        {"7", "7"},
        {"3.4", "3.4"},
    };
    for (const auto& c : cases) EXPECT_EQ(Constants::versionFromNumber(c.number), c.version) << c.number;
    EXPECT_EQ(Constants::VERSION, "1.65");
    EXPECT_EQ(Constants::PLATFORM, Platforms::ANDROID);
    EXPECT_NE(Constants::PLATFORM, Platforms::IOS);
}

TEST(Constants, EmbeddedSoundsListFiftySixEntriesOfFiftyFourNames) {
    const auto& sounds = Constants::embeddedSounds();
    EXPECT_EQ(sounds.size(), 56u);
    std::set<std::string> names;
    for (const auto& s : sounds) names.insert(s.name);
    // The set folds repeated names together, so 56 entries with 54 names mean that two entries
    // repeat a name listed earlier.
    EXPECT_EQ(names.size(), 54u);

    EXPECT_EQ(Constants::getEmbeddedClass("NoSuchSound"), nullptr);
    const auto* click = Constants::getEmbeddedClass("UiMenuClick");
    ASSERT_NE(click, nullptr);
    for (const auto& s : sounds) {
        if (s.name == "UiMenuClick") {
            EXPECT_EQ(&s, click); // the first entry
            break;
        }
    }
    for (const char* name : {"Match01", "Match10", "BonusMovesScore", "GemSwap"}) {
        EXPECT_NE(Constants::getEmbeddedClass(name), nullptr) << name;
    }
}

TEST(Constants, DeploymentIdentifiersComeFromSettingsAndAreOffWhenAbsent) {
    // The lookup passed along answers nothing, so values can come only from the text.
    auto settings = Settings::parse("GAME_ID=g-1\nUA_KEY=secret\n", [](const std::string&) { return std::nullopt; });
    auto previous = Settings::install(std::move(settings));
    EXPECT_EQ(Constants::GAME_ID(), "g-1");
    EXPECT_EQ(Constants::UA_KEY(), "secret");
    EXPECT_EQ(Constants::GAME_URL(), "");
    EXPECT_EQ(Constants::FB_APP_ID(), "");
    Settings::install(std::move(previous));
}
