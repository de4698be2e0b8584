/*
 * Reads a book's achievements from XML into one shared catalogue, grouped by region, and evaluates
 * them against the player's stored levels and the running level. loadData() fetches the text,
 * setAchivementsXML() parses it and getAchivementsFromXML() builds the entries, each bound at
 * construction to a check function from a fixed table. checkAllAchivements() runs those functions,
 * while setProgressAchievement() and setCompleteAchievement() change one record directly and
 * report it through the installed AchivementServices. The catalogue has no lock, so its users must
 * not run at the same time on different threads.
 */
#include "progress/AchivementType.h"
#include "platform/core/ResetRegistry.h"

#include "gameplay/core/util/BoosterType.h"
#include "platform/device/LoaderQueue.h"
#include "platform/object/Xml.h"
#include "util/PlatformUtils.h"
#include "progress/AchivementCounters.h"
#include "progress/AchivementVO.h"
#include "progress/PlayerAchivements.h"
#include "progress/Progress.h"
#include "progress/ProgressContent.h"
#include "progress/ProgressXml.h"

#include <algorithm>
#include <iostream>

namespace zarrow {

namespace {

// One region's entries in file order. They are shared, so an entry handed out by fromID() lives on
// after the catalogue is cleared.
struct Group {
    int32_t number;
    std::string name;
    std::vector<std::shared_ptr<const AchivementType>> entries;
};

// The parsed file is kept beside the groups built from it: cleanAchivements() empties only the
// groups, so getAchivementsFromXML() can rebuild them without another load, for instance to look
// the regions up again.
struct Catalogue {
    std::vector<Group> groups;
    std::unique_ptr<platform::XmlDocument> file;
    std::string source;
};

// The static is built on first use, so it does not depend on the order in which source files
// initialise their globals.
Catalogue& catalogue() {
    static Catalogue instance;
    return instance;
}

// ---- check functions ----

const RunningLevelCounters* inGameCounters(const PlayerAchivements& player) {
    // Null leaves the region checks with the stored levels alone, so they work the same way on the
    // map and in a level.
    if (!AchivementType::ENABLE_IN_GAME_ACHIVEMENTS || !player.isInsideGame()) return nullptr;
    return AchivementServices::i().runningLevelCounters();
}

// The running level's counters when the check counts it and the level lies in the region.
const RunningLevelCounters* runningInRegion(const PlayerAchivements& player, const AchivementType::Region& region) {
    const RunningLevelCounters* counters = inGameCounters(player);
    if (!counters || !region.isLevelInsideCountry(AchivementServices::i().runningLevelIndex())) return nullptr;
    return counters;
}

// Visits (counters, stars) of every stored level of the region and, in game, of the running level.
template <typename Visit>
void forLevelsInRegion(const PlayerAchivements& player, const AchivementType::Region& region, Visit visit) {
    for (const auto& level : player.levels()) {
        if (region.isLevelInsideCountry(level.index)) visit(level, level.stars);
    }
    if (const RunningLevelCounters* running = runningInRegion(player, region)) {
        visit(*running, running->starsObtained());
    }
}

// The checks read only the first parameter; a text without a comma is one parameter as a whole.
std::string argument(const AchivementType& entry) {
    return entry.checkArgvs().empty() ? std::string() : entry.checkArgvs()[0];
}

int32_t numberArgument(const AchivementType& entry) {
    return ProgressXml::number(argument(entry));
}

// A unique check completes its entry when the condition holds over the region's levels.
using Condition = std::function<bool(const PlayerAchivements&, const AchivementType&, const AchivementType::Region&)>;
// A progressive check sets its entry's progress to a value counted over the region's levels.
using Count = std::function<int32_t(const PlayerAchivements&, const AchivementType&, const AchivementType::Region&)>;

// Wraps a condition so that setComplete() is reached only when it holds. An entry whose region was
// not found at construction never completes this way. The result of setComplete() is passed on,
// which is how checkAllAchivements() learns of a change.
AchivementType::CheckFunction uniqueCheck(Condition condition) {
    return [condition](PlayerAchivements& player, const AchivementType& entry) {
        if (!entry.country() || !condition(player, entry, *entry.country())) return false;
        return player.setComplete(entry.id());
    };
}

AchivementType::CheckFunction progressiveCheck(Count count) {
    return [count](PlayerAchivements& player, const AchivementType& entry) {
        if (!entry.country()) return false;
        // The value is counted afresh and replaces the old progress instead of adding to it, so
        // repeated checks do not pile up: with three matching levels each run sets 3.
        return player.setProgress(entry.id(), count(player, entry, *entry.country()));
    };
}

using LevelTest = std::function<bool(const AchivementCounters&, int32_t stars, const AchivementType&)>;

// Any stored level of the region, or the running one, meets the test.
Condition anyLevel(LevelTest test) {
    return [test](const PlayerAchivements& player, const AchivementType& entry, const AchivementType::Region& region) {
        bool found = false;
        forLevelsInRegion(player, region, [&](const AchivementCounters& level, int32_t stars) {
            // Once a level has met the test, the short circuit skips the test for the rest, though
            // the visits go on.
            found = found || test(level, stars, entry);
        });
        return found;
    };
}

// The number of the region's levels that meet the test, the running level included.
Count countLevels(LevelTest test) {
    return [test](const PlayerAchivements& player, const AchivementType& entry, const AchivementType::Region& region) {
        int32_t count = 0;
        forLevelsInRegion(player, region, [&](const AchivementCounters& level, int32_t stars) {
            count += test(level, stars, entry);
        });
        return count;
    };
}

// The unique flag tells which wrapper made the function; the AchivementType constructor compares
// it with the entry's own flag before using the function.
struct CheckDefinition {
    std::string_view name;
    bool unique;
    AchivementType::CheckFunction function;
};

// The names are the keys that the checkFunction elements in the XML use. Renaming one here leaves
// entries with the old name on the default function, which returns false.
const std::vector<CheckDefinition>& checks() {
    static const std::vector<CheckDefinition> table = {
        {"checkCountriesCompleted", true,
         uniqueCheck([](const PlayerAchivements& player, const AchivementType&, const AchivementType::Region& region) {
             // For a region of levels 1 to 15, a current level of 16 is enough. The running level
             // covers the moment when 15 has just been won but currentLevel() has not passed it;
             // before a win levelCompleted() is -1 and cannot match.
             if (player.currentLevel() > region.lastLevel) return true;
             const RunningLevelCounters* running = inGameCounters(player);
             return running && running->levelCompleted() >= region.lastLevel;
         })},
        {"checkStarsLevelForCountryCompleted", false,
         progressiveCheck(countLevels([](const AchivementCounters&, int32_t stars, const AchivementType& entry) {
             // An exact match, not a minimum: with argument 2, a level won with 3 stars is not
             // counted.
             return stars == numberArgument(entry);
         }))},
        {"checkDataForCountryCompleted", false,
         progressiveCheck([](const PlayerAchivements& player, const AchivementType& entry,
                             const AchivementType::Region& region) {
             uint32_t sum = 0;  // wraps like the 32-bit counters it adds
             forLevelsInRegion(player, region, [&](const AchivementCounters& level, int32_t) {
                 sum += static_cast<uint32_t>(level.getData(argument(entry)));
             });
             return static_cast<int32_t>(sum);
         })},
        {"checkDataUniqueForCountryCompleted", true,
         uniqueCheck(anyLevel([](const AchivementCounters& level, int32_t, const AchivementType& entry) {
             return level.getData(argument(entry)) > 0;
         }))},
        {"checkMovesLeftForCountryCompleted", true,
         uniqueCheck(anyLevel([](const AchivementCounters& level, int32_t, const AchivementType& entry) {
             // A level that never set its counters gives 0 / 0, which never reaches the share.
             double share = double(level.getData("movesLeft")) * 100.0 / double(level.getData("movesTotal"));
             // With 5 moves left of 20 the share is 25, which meets an argument of 25 but not 26.
             // The arithmetic must stay in doubles: 0 / 0 is then NaN, which compares false,
             // whereas an integer division by zero is undefined.
             return share >= double(numberArgument(entry));
         }))},
        {"checkClearedForCountryCompleted", false,
         progressiveCheck(countLevels([](const AchivementCounters& level, int32_t, const AchivementType& entry) {
             return level.getData("tilesCleared") >= numberArgument(entry);
         }))},
        {"checkNoMovementsLeftForCountryCompleted", true,
         uniqueCheck(anyLevel([](const AchivementCounters& level, int32_t, const AchivementType&) {
             return level.getData("movesLeft") == 0;
         }))},
        {"checkLevelsCompleteInARow", true,
         uniqueCheck([](const PlayerAchivements& player, const AchivementType& entry,
                        const AchivementType::Region& region) {
             const auto streak = player.levelsWonInARow();
             // Counts the streak's elements that name this region. With goal 3, a streak of A, A,
             // B gives 2 for region A and does not complete.
             return std::count(streak.begin(), streak.end(), region.name) >= entry.goal();
         })},
    };
    return table;
}

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part, so the
// result always has at least one element.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t comma; (comma = text.find(separator, start)) != std::string::npos; start = comma + 1) {
        parts.push_back(text.substr(start, comma - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

const std::array<std::string, 6>& AchivementType::COMMON_ACHIEVEMENTS() {
    static const std::array<std::string, 6> ids = {SEND_1000_LIFES_TO_FRIENDS,     ACCEPT_200_LIFES_FROM_FRIENDS,
                                                   HAVE_20_FRIENDS_ON_GAME,        INVITE_SUCCESSFULLY_10_FRIENDS,
                                                   SEND_100_POWERUPS_TO_FRIENDS,   ACCEPT_20_POWERUPS_FROM_FRIENDS};
    return ids;
}

// The region is looked up in the installed services while the entry is built, so services that
// know the book's regions must be in place before getAchivementsFromXML() runs; a region learnt
// later does not reach existing entries. The check function starts as one that returns false, so
// an entry whose check name is missing or unknown can still be loaded and shown.
AchivementType::AchivementType(const platform::XmlElement& achivement, const std::string& countryName,
                               const std::string& source)
    : m_enabled(achivement.attribute("enable") != "false"),
      m_id(ProgressXml::childText(achivement, "id")),
      m_isUnique(ProgressXml::childText(achivement, "unique") == "true"),
      m_goal(ProgressXml::number(ProgressXml::childText(achivement, "goal"))),
      m_country(AchivementServices::i().getCountryByName(countryName)),
      m_title(ProgressXml::childText(achivement, "title")),
      m_description(ProgressXml::childText(achivement, "description")),
      m_imageSmallURL(ProgressXml::childText(achivement, "imageSmall")),
      m_imageBigURL(ProgressXml::childText(achivement, "imageBig")), m_rewardType(nullptr),
      m_rewardUnits(ProgressXml::number(ProgressXml::childText(achivement, "boosterNumber"))),
      m_checkFunction([](PlayerAchivements&, const AchivementType&) { return false; }),
      m_checkArgvs(split(ProgressXml::childText(achivement, "paramsFunction"), ',')),
      m_googleID(ProgressXml::childText(achivement, "ggsIdProd")) {
    const int32_t booster = ProgressXml::number(ProgressXml::childText(achivement, "boosterType"));
    const auto& boosters = BoosterType::BOOSTERS();
    // The XML gives an index into BOOSTERS(); one outside the list leaves the reward type null
    // instead of reading past the end.
    if (booster >= 0 && size_t(booster) < boosters.size()) m_rewardType = boosters[size_t(booster)];

    const std::string checkName = ProgressXml::childText(achivement, "checkFunction");
    for (const CheckDefinition& check : checks()) {
        if (check.name != checkName) continue;
        // The two kinds write to the player through different calls, setComplete() and
        // setProgress(), so the function is taken only when the table and the XML agree on the
        // kind.
        if (check.unique == m_isUnique) {
            m_checkFunction = check.function;
        } else {
            // Running it would fail in the middle of a level; the entry is kept but never completes by a check.
            std::cerr << source << ": achievement " << m_id << ": " << checkName << " is a "
                      << (check.unique ? "unique" : "progressive") << " check, but the achievement is "
                      << (m_isUnique ? "unique" : "progressive") << "; it is not checked\n";
        }
    }
}

// The callback runs after a good load, a parse error and a failed load alike, so it does not by
// itself mean that there are entries. The lambdas hold the path and callback by value because they
// may run after this function has returned.
void AchivementType::loadData(std::function<void()> callback) {
    ProgressContent& content = ProgressContent::i();
    const std::string path = content.getPath(Progress::bookFile(AchivementServices::i().book(), "achievements.xml"));
    content.loadText(
        path,
        [path, callback](const std::string& text) {
            try {
                setAchivementsXML(text, path);
            } catch (const platform::XmlError& error) {
                std::cerr << error.what() << "\n";
                // A failed parse leaves the previous document in place, and the build step that
                // follows would read it as if it belonged to this book.
                catalogue().file.reset();
            }
            getAchivementsFromXML();
            if (callback) callback();
        },
        [path, callback](const std::string& error) {
            std::cerr << path << ": " << error << "\n";
            catalogue().file.reset();
            if (callback) callback();
        });
}

// Parsing comes before the assignment, so an XmlError leaves the catalogue as it was. Entries
// already built are not touched; they stay until cleanAchivements().
void AchivementType::setAchivementsXML(std::string_view text, const std::string& source) {
    Catalogue& c = catalogue();
    c.file = std::make_unique<platform::XmlDocument>(platform::XmlDocument::parse(text, source));
    c.source = source;
}

void AchivementType::getAchivementsFromXML() {
    Catalogue& c = catalogue();
    // Existing groups make this a no-op, which keeps repeated calls from doubling the entries. A
    // newly parsed file therefore shows only once cleanAchivements() has run.
    if (!c.groups.empty() || !c.file) return;
    for (const platform::XmlElement& country : c.file->root().children("country")) {
        Group group{ProgressXml::number(country.attribute("id")), country.attribute("name"),
                    {}};
        for (const platform::XmlElement& achivement : country.children("achivement")) {
            group.entries.push_back(std::make_shared<const AchivementType>(achivement, group.name, c.source));
        }
        c.groups.push_back(std::move(group));
    }
}

void AchivementType::cleanAchivements() {
    catalogue().groups.clear();
}

int32_t AchivementType::getNumberCountries() {
    return int32_t(catalogue().groups.size());
}

// The index is the region's place in the file, from 0, not the number from its id attribute.
// Outside the range the name is empty.
std::string AchivementType::getCountryName(int32_t index) {
    const auto& groups = catalogue().groups;
    if (index < 0 || size_t(index) >= groups.size()) return {};
    return groups[size_t(index)].name;
}

// The pointer leads into the catalogue itself, so it must not be kept across cleanAchivements() or
// a reset. Null means that no region has the name; of two with the same name the first is found.
const std::vector<std::shared_ptr<const AchivementType>>* AchivementType::getAchievementsForCountry(
    const std::string& name) {
    for (const Group& group : catalogue().groups) {
        if (group.name == name) return &group.entries;
    }
    return nullptr;
}

void AchivementType::QueueAssets(platform::LoaderQueue& queue) {
    platform::LoaderItem::Options options;
    options.optional = true;
    for (const Group& group : catalogue().groups) {
        for (const auto& entry : group.entries) {
            if (entry->imageSmallURL().empty()) continue;
            // Pictures are queued under the entry's id plus a suffix, not under their path, so
            // code that wants one needs only the id.
            queue.append(platform::LoaderKind::Image, PlatformUtils::expandExtended(entry->imageSmallURL()),
                         entry->id() + IMG_SMALL, options);
        }
    }
}

// Loads the big picture for a single entry on demand; an unknown id or an entry without one queues
// nothing.
void AchivementType::QueueAssetsBigAchievement(platform::LoaderQueue& queue, const std::string& id) {
    auto entry = fromID(id);
    if (!entry || entry->imageBigURL().empty()) return;
    platform::LoaderItem::Options options;
    options.optional = true;
    queue.append(platform::LoaderKind::Image, PlatformUtils::expandExtended(entry->imageBigURL()), id + IMG_BIG, options);
}

// Searches the groups in file order, so if an id occurs twice the first entry wins.
std::shared_ptr<const AchivementType> AchivementType::fromID(const std::string& id) {
    for (const Group& group : catalogue().groups) {
        for (const auto& entry : group.entries) {
            if (entry->id() == id) return entry;
        }
    }
    return nullptr;
}

bool AchivementType::checkAllAchivements(PlayerAchivements& player) {
    bool changed = false;
    // A copy of the list, so that a check that reloads the catalogue cannot pull it from under the loop.
    std::vector<std::shared_ptr<const AchivementType>> entries;
    for (const Group& group : catalogue().groups) {
        entries.insert(entries.end(), group.entries.begin(), group.entries.end());
    }
    for (const auto& entry : entries) {
        // The loop does not stop at the first change, because each check also stores its own
        // result in the player.
        if (entry->checkFunction()(player, *entry)) changed = true;
    }
    return changed;
}

// Adds delta to the record and sends the account the new total, not the delta. A true result from
// setProgress() is treated as the unlock: with progress 8 and delta 2, the account gets 10 either
// way, but only then marked as unlocked and with a notification. False covers an unknown record,
// one already done and one still in progress; in the first two cases the callback is not run.
bool AchivementType::setProgressAchievement(const std::string& id, int32_t delta, bool inGame,
                                            std::function<void()> callback) {
    AchivementServices& services = AchivementServices::i();
    PlayerAchivements* player = services.player();
    AchivementVO* record = player ? player->getAchievement(id) : nullptr;
    if (!record) return false;
    // A done achievement stays done: reporting its progress as not unlocked would undo it in the account.
    if (record->done()) return false;
    // Adding as unsigned makes an overflow wrap around, where a signed one would be undefined.
    const auto progress =
        static_cast<int32_t>(static_cast<uint32_t>(record->progress()) + static_cast<uint32_t>(delta));
    if (player->setProgress(id, progress)) {
        updatePlayerAchivements(id, progress, true, std::move(callback));
        if (!inGame) services.updateNumberNewAchivements();
        services.displayNotification(inGame, id);
        return true;
    }
    updatePlayerAchivements(id, progress, false, std::move(callback));
    return false;
}

bool AchivementType::setCompleteAchievement(const std::string& id, bool inGame, std::function<void()> callback) {
    AchivementServices& services = AchivementServices::i();
    PlayerAchivements* player = services.player();
    // The order matters: setComplete() changes the player, so it runs only once the player and the
    // record are known to exist. When it returns false nothing is reported and the callback is not
    // run.
    if (!player || !player->getAchievement(id) || !player->setComplete(id)) return false;
    if (!inGame) services.updateNumberNewAchivements();
    services.displayNotification(inGame, id);
    // Sends 1 as the value whatever the entry's goal; the unlocked flag carries the completion.
    updatePlayerAchivements(id, 1, true, std::move(callback));
    return true;
}

void AchivementType::updatePlayerAchivements(const std::string& id, int32_t value, bool unlocked,
                                             std::function<void()> callback) {
    AchivementServices& services = AchivementServices::i();
    if (unlocked) {
        // An id without a catalogue entry skips the external unlock, but its value is still stored
        // in the account below.
        if (auto entry = fromID(id)) {
            services.queueAchievementUnlock(services.getAchievementId(*entry));
            services.onAchievement(*entry);
        }
    }
    services.updatePlayerAchivements(services.book(), id, value, unlocked, std::move(callback));
}

} // namespace zarrow

namespace {
// The catalogue is read once per run.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Achievement catalogue",
    [] {
        // Drops the groups, the parsed file and its source name together, unlike
        // cleanAchivements(), so the next run cannot rebuild entries from this run's document.
        zarrow::catalogue() = zarrow::Catalogue{};
    });
} // namespace
