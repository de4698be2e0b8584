#pragma once

#include "progress/AchivementServices.h"

#include "platform/object/XmlElement.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarrow::platform {
class LoaderQueue;
}

namespace zarrow {

class BoosterType;
class PlayerAchivements;

// One achievement of the book's catalogue and, through its static members, the catalogue itself: loaded from the
// book's achievements file, grouped by region, checked against the player's data and reported when completed.
class AchivementType {
public:
    // Runs an entry's check over the player's achievements; true when it completed the entry.
    using CheckFunction = std::function<bool(PlayerAchivements&, const AchivementType&)>;
    using Region = AchivementServices::Region;

    static constexpr bool ENABLE_IN_GAME_ACHIVEMENTS = true;
    static inline const std::string IMG_SMALL = "small";
    static inline const std::string IMG_BIG = "big";
    static inline const std::string GET_5_HAMMER_FROM_OMBRAST = "pellanland_achievement5";
    static inline const std::string USE_ALL_BOOSTERS_AND_FAIL = "opalindcity_achievement4";
    static inline const std::string SEND_1000_LIFES_TO_FRIENDS = "social_achievement0";
    static inline const std::string ACCEPT_200_LIFES_FROM_FRIENDS = "social_achievement1";
    static inline const std::string HAVE_20_FRIENDS_ON_GAME = "social_achievement2";
    static inline const std::string INVITE_SUCCESSFULLY_10_FRIENDS = "social_achievement3";
    static inline const std::string SEND_100_POWERUPS_TO_FRIENDS = "social_achievement4";
    static inline const std::string ACCEPT_20_POWERUPS_FROM_FRIENDS = "social_achievement5";
    // The ids the account keeps in every book rather than in one.
    static const std::array<std::string, 6>& COMMON_ACHIEVEMENTS();

    // ---- the catalogue ----

    // Loads the current book's achievements file and builds the catalogue from it, then calls back once. A file
    // that cannot be fetched or read leaves the catalogue empty and still calls back, so the map goes on.
    static void loadData(std::function<void()> callback);
    // Builds the catalogue from the loaded file, only when the catalogue is empty.
    static void getAchivementsFromXML();
    // Reads an achievements file's text as the loaded file; `source` names it in errors. Throws
    // platform::XmlError.
    static void setAchivementsXML(std::string_view text, const std::string& source);
    static void cleanAchivements();

    static int32_t getNumberCountries();
    static std::string getCountryName(int32_t index);
    // The group's entries, or null when no group has that name.
    static const std::vector<std::shared_ptr<const AchivementType>>* getAchievementsForCountry(
        const std::string& name);
    // Appends every entry's small picture under its id followed by "small"; missing pictures are left out.
    static void QueueAssets(platform::LoaderQueue& queue);
    // Appends the entry's big picture under its id followed by "big".
    static void QueueAssetsBigAchievement(platform::LoaderQueue& queue, const std::string& id);
    // The first entry, in catalogue order, with that id, or null.
    static std::shared_ptr<const AchivementType> fromID(const std::string& id);

    // Runs every entry's check in catalogue order; true when any completed its entry.
    static bool checkAllAchivements(PlayerAchivements& player);

    // For achievements counted by events outside the checks: adds delta to the player's progress and reports it.
    // True when that completed the achievement.
    static bool setProgressAchievement(const std::string& id, int32_t delta, bool inGame,
                                       std::function<void()> callback = nullptr);
    // Completes a unique achievement and reports it; true when it became done.
    static bool setCompleteAchievement(const std::string& id, bool inGame, std::function<void()> callback = nullptr);
    // Reports an achievement's progress to the account; when unlocked, first to the external game services and
    // the tracker.
    static void updatePlayerAchivements(const std::string& id, int32_t value, bool unlocked,
                                        std::function<void()> callback);

    // ---- one entry ----

    bool enabled() const { return m_enabled; }
    const std::string& id() const { return m_id; }
    bool isUnique() const { return m_isUnique; }
    int32_t goal() const { return m_goal; }
    // None when no region of the book has the group's name.
    const std::optional<Region>& country() const { return m_country; }
    const std::string& title() const { return m_title; }
    const std::string& description() const { return m_description; }
    const std::string& imageSmallURL() const { return m_imageSmallURL; }
    const std::string& imageBigURL() const { return m_imageBigURL; }
    // Null for a booster number outside the booster table.
    const BoosterType* rewardType() const { return m_rewardType; }
    int32_t rewardUnits() const { return m_rewardUnits; }
    const CheckFunction& checkFunction() const { return m_checkFunction; }
    const std::vector<std::string>& checkArgvs() const { return m_checkArgvs; }
    const std::string& googleID() const { return m_googleID; }

    // From an `achivement` element of the group named `countryName`; `source` names the file in warnings.
    AchivementType(const platform::XmlElement& achivement, const std::string& countryName, const std::string& source);

private:
    bool m_enabled;
    std::string m_id;
    bool m_isUnique;
    int32_t m_goal;
    std::optional<Region> m_country;
    std::string m_title;
    std::string m_description;
    std::string m_imageSmallURL;
    std::string m_imageBigURL;
    const BoosterType* m_rewardType;
    int32_t m_rewardUnits;
    CheckFunction m_checkFunction;
    std::vector<std::string> m_checkArgvs;
    std::string m_googleID;
};

} // namespace zarrow
