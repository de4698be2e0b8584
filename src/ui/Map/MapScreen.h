#pragma once

#include "display/RotationManager.h"
#include "logic/LevelSummaryVO.h"
#include "logic/LogicFacade.h"
#include "logic/StatsVO.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "ui/Map/ButtonBinding.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class Container;
class DisplayObject;
class LoaderQueue;
} // namespace zarrow::platform

namespace zarrow {

class FrameButton;
class FrameSprite;
class LivesDisplay;
class Map;
class MapHudButtons;
class MapSettingsPanel;
class MapShopButtons;
class MapStarsMover;
class OnEnterMapScreenPopupHelper;
class QuorShotsWidget;

// The map mode's main screen: the world map under the HUD (lives, star counter, profile, inbox, shop and offers,
// settings), laid out for the orientation, and the operations through which the rest of the game reaches the map
// while it is shown. Made by the map facade once the map's files are in; every later callback finds the disposed
// flag once the mode has changed.
class MapScreen {
public:
    static inline const std::string MAP_MUSIC = "MapMusic";
    static inline const std::string HUD_SYMBOL = "mapUi";
    static constexpr double HUD_ENTRY_DELAY = 1;
    static constexpr double STARS_DELAY = 1.25;

    explicit MapScreen(const StatsVO& stats);
    ~MapScreen();
    MapScreen(const MapScreen&) = delete;
    MapScreen& operator=(const MapScreen&) = delete;

    // The highlight layout and texture, the star, the nine tiles and the button placements.
    static void QueueInitializationAssets(platform::LoaderQueue& queue, const StatsVO* stats = nullptr);

    void updateWithDelta(double seconds);
    void onIntroComplete();
    void dispose();

    // Re-reads the stats: moves the current level's mark, re-reads the level summaries, hides the indicator.
    void updateStats(LogicOptions options = {});
    // The next timer step re-reads the stats (online when asked).
    void refreshHearts(bool forceOnline = false);
    // Feeds the star widget; never synchronised and online, it synchronises first and waits for fresh stats.
    void resetQuorOmbrastWidget(const StatsVO* stats = nullptr);
    void updateNumberNewAchivements();
    void enableSyncBtn(bool visible);
    void showMailInbox();
    void openChallenge();
    void displayButtonInvite(size_t friends);

    const std::vector<LevelSummaryVO>& logicLevels() const;
    // Null once disposed.
    Map* map() const;
    const std::shared_ptr<platform::DisplayObject>& shopSpecialOffer() const;
    const std::shared_ptr<platform::DisplayObject>& inviteFriendsMapBtn() const;
    const std::shared_ptr<platform::DisplayObject>& backBtn() const;

    const StatsVO& statsVO() const { return m_statsVO; }
    bool disposed() const { return m_disposed; }
    bool landscape() const { return m_landscape; }
    const std::shared_ptr<FrameSprite>& hud() const { return m_ui; }
    const std::shared_ptr<platform::DisplayObject>& creditsBtn() const { return m_creditsBtn; }
    LivesDisplay* lives() const { return m_lives.get(); }
    QuorShotsWidget* quorShotsWidget() const { return m_quorShots.get(); }
    MapStarsMover* starsMover() const { return m_starsMover.get(); }
    MapSettingsPanel* settingsPanel() const { return m_settings.get(); }
    MapShopButtons* shopButtons() const { return m_shopButtons.get(); }
    MapHudButtons* hudButtons() const { return m_hudButtons.get(); }
    OnEnterMapScreenPopupHelper* onEnterPopups() const { return m_onEnterMapScreenPopupHelper.get(); }
    bool hudEntered() const { return m_hudEntered; }

private:
    void playIntro();
    void completeIntroAnim();
    void onDeviceRotation(bool landscape);
    void checkRotation();
    void displayStars();
    void onEndDisplayStars();
    void onStatsRefreshed(const StatsVO& stats);
    void onStatsUpdated(const StatsVO& stats);
    void onGetLives();
    void setLocalUpdateItemHandler();
    void removeLocalUpdateItemHandler();
    void installMapHooks();

    StatsVO m_statsVO;
    bool m_landscape = true;
    bool m_disposed = false;
    bool m_hudEntered = false;
    bool m_starsShown = false;
    std::shared_ptr<platform::ObjectValue> m_uiNode;
    std::shared_ptr<FrameSprite> m_ui;
    std::shared_ptr<Map> m_map;
    std::shared_ptr<platform::ObjectValue> m_simplyNode;
    std::shared_ptr<platform::Container> m_simplyLevelBtn;
    std::shared_ptr<platform::DisplayObject> m_creditsBtn, m_backBtn, m_inviteFriendsMapBtn, m_quorCounter;
    std::unique_ptr<LivesDisplay> m_lives;
    std::unique_ptr<MapStarsMover> m_starsMover;
    std::unique_ptr<QuorShotsWidget> m_quorShots;
    std::unique_ptr<MapSettingsPanel> m_settings;
    std::unique_ptr<MapShopButtons> m_shopButtons;
    std::unique_ptr<MapHudButtons> m_hudButtons;
    std::unique_ptr<OnEnterMapScreenPopupHelper> m_onEnterMapScreenPopupHelper;
    ButtonBinding m_getLivesBtn;
    RotationManager::Listener m_rotation;
    platform::EventListener m_statsListener, m_hudComplete;
    LogicFacade::SecondaryHandler m_updateItemHandler;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
