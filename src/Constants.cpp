/*
 * Supplies the program's shortened version text, the ids kept in the platform settings and the
 * table of sound names. The ids are read from the settings at each call, while the sound table is
 * built once and then shared by the list and the lookup.
 */
#include "Constants.h"

#include <algorithm>

#include "platform/device/Settings.h"

namespace zarrow {

// Keeps the major part and at most two characters of the minor one. For "12.345" the point is at
// 2, so the length is 5 and the result "12.34"; for "1.2.3" the second point at 3 shortens the
// length from 4 to 3, giving "1.2".
std::string Constants::versionFromNumber(std::string_view versionNumber) {
    const size_t point = versionNumber.find('.');
    // Without a point the position counts as -1, which leaves the first two characters.
    size_t length = point == std::string_view::npos ? 2 : point + 3;
    // The minor part ends at a second point: 2.0.13 is 2.0, not "2.0.".
    if (point != std::string_view::npos) {
        const size_t second = versionNumber.find('.', point + 1);
        if (second != std::string_view::npos) length = std::min(length, second);
    }
    // substr stops at the end of the text, so a length beyond it does no harm: "7" stays "7" and
    // an empty text stays empty.
    return std::string(versionNumber.substr(0, length));
}

std::string Constants::GAME_ID() { return platform::Settings::i().get("GAME_ID"); }
std::string Constants::GAME_URL() { return platform::Settings::i().get("GAME_URL"); }
std::string Constants::FB_APP_ID() { return platform::Settings::i().get("FB_APP_ID"); }
std::string Constants::UA_KEY() { return platform::Settings::i().get("UA_KEY"); }

const std::vector<Constants::EmbeddedSound>& Constants::embeddedSounds() {
    // Filled on the first call and not changed afterwards, so references and pointers into it stay
    // valid for the rest of the run.
    static const std::vector<EmbeddedSound> s_sounds = [] {
        // UiMenuClick and UiMenuRollover are listed twice. A lookup stops at the first, but the
        // size of the list counts both.
        const char* names[] = {
            "AnimalClock",     "AnimalFly",         "MinigameLever",    "MinigameLose",     "MinigameWin",
            "LevelClick",      "LevelRollover",     "MapRollover",      "UiMenuClick",      "UiMenuRollover",
            "UiZoomIn",        "UiZoomOut",         "UiMenuClick",      "UiMenuRollover",   "CorvessaBroom",
            "GemClick",        "GemCollapse",       "GemSwap",          "PavinaWandMatch",  "LevelComplete",
            "MasteryAchieved", "MatchBooster4",     "MatchBooster4Gear", "MatchBooster5",   "MatchBooster5Shot",
            "MatchBoosterFire", "MatchBoosterT",    "Match01",          "Match02",          "Match03",
            "Match04",         "Match05",           "Match06",          "Match07",          "Match08",
            "Match09",         "Match10",           "ObjectFree",       "ObstacleBubble",   "ObstacleCage",
            "ObstacleGranite", "ObstacleMetal",     "ObstacleWand",     "UiBoosters",       "UiBuyBoosters",
            "UiCityname",      "UiScore",           "UiTopbar",         "BookCharacter",    "BookFly",
            "BookPage",        "BoosterHammer",     "BoosterMovement",  "BoosterRay",       "BonusScore",
            "BonusMovesScore",
        };
        std::vector<EmbeddedSound> sounds;
        for (const char* name : names) sounds.push_back({name, name});
        return sounds;
    }();
    return s_sounds;
}

// The match is exact, case included: "Match01" is found, "match01" gives null, which the caller
// must check for.
const Constants::EmbeddedSound* Constants::getEmbeddedClass(std::string_view soundName) {
    for (const auto& sound : embeddedSounds()) {
        if (sound.name == soundName) return &sound;
    }
    return nullptr;
}

} // namespace zarrow
