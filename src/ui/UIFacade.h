#pragma once

#include "logic/StatsVO.h"
#include "platform/core/Lifetime.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zarrow::platform {
class Container;
class LoaderQueue;
}

namespace zarrow {

class IntroView;
class Loader;
class MapScreen;
class PreMapMenuScreen;
class UILayers;

// The map mode's root. It gathers what the map needs in a fixed order (the book's progress, region and achievement
// files; then the player's settings, boosters, stats, best score, achievements and the server's offers), loads the
// map's assets under the loading screen, registers them over several frames, shows the start menu once per run,
// and builds the map screen with its intro. Answers may come in any order: each sets its flag and checks its gate.
class UIFacade {
public:
    // Offer and challenge answers that have not come by then count as none.
    static constexpr double OFFER_ANSWER_TIMEOUT = 10;
    static constexpr double CONNECTION_TEST_TIMEOUT = 1.5;
    static constexpr double REGISTRATION_STEP = 0.25;

    UIFacade();
    ~UIFacade();
    UIFacade(const UIFacade&) = delete;
    UIFacade& operator=(const UIFacade&) = delete;

    void displayMapUI(Loader& loader);
    void update(double seconds);
    void dispose();

    const std::shared_ptr<UILayers>& uiLayers() const { return m_layers; }
    // The map screen, once built; null after dispose().
    MapScreen* mapScreen() const { return m_mapScreen.get(); }
    IntroView* intro() const { return m_intro.get(); }
    const std::optional<StatsVO>& statsVO() const { return m_statsVO; }
    bool mapDisplayed() const { return m_mapDisplayed; }
    std::unordered_map<std::string, std::string>& uiScopeValues() { return m_uiScopeValues; }
    PreMapMenuScreen* preMapMenu() const { return m_preMapMenu.get(); }
    int32_t bestScore() const { return m_bestScore; }
    int32_t bestLevel() const { return m_bestLevel; }
    // The tutorials the player has already seen, as the account reported them.
    const std::vector<std::string>& shownTutorials() const { return m_shownTutorials; }
    // The asset queue started (both gates passed).
    bool queueStarted() const { return m_queueStarted; }

    // The start menu has handed over once in this run.
    static bool showPreMapMenu();
    static void setShowPreMapMenu(bool shown);

private:
    enum Flag {
        PROGRESS, COUNTRIES, ACHIEVEMENT_CATALOGUE, // first gate
        STATS, MAX_SCORE, POWERUPS, TUTORIALS, SOUND, PLAYER_ACHIEVEMENTS, CHALLENGE, OFFER, // second gate
        FLAG_COUNT
    };
    void setFlag(Flag flag);
    void progress(double value);
    void checkFirstGate();
    void requestPlayerData();
    void onStats(const StatsVO& stats);
    void reportNewPlayer(const StatsVO& stats);
    void reportNextAchievement();
    void checkSecondGate();
    void onQueueLoaded();
    void registerStep(int step);
    void onPackRegistered();
    void showMap();
    void prepareMap();
    void finish();

    std::shared_ptr<UILayers> m_layers;
    bool m_flags[FLAG_COUNT] = {};
    bool m_firstGatePassed = false;
    bool m_queueStarted = false;
    bool m_finished = false;
    bool m_mapDisplayed = false;
    bool m_disposed = false;
    Loader* m_loader = nullptr;
    double m_progress = 0;
    std::optional<StatsVO> m_statsVO;
    int32_t m_bestScore = 0;
    int32_t m_bestLevel = 0;
    std::vector<std::string> m_shownTutorials;
    std::unordered_map<std::string, std::string> m_uiScopeValues;
    std::shared_ptr<platform::LoaderQueue> m_queue;
    std::shared_ptr<PreMapMenuScreen> m_preMapMenu;
    std::shared_ptr<MapScreen> m_mapScreen;
    std::unique_ptr<IntroView> m_intro;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
