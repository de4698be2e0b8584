#pragma once

#include "display/RotationManager.h"
#include "logic/LogicFacade.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "progress/LevelVO.h"
#include "ui/JITScreen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class BoosterType;
class DualScreenHelper;
class Leaderboard;
class MessagePopup;
class PregameModeWidget;
class PrepurchaseBoosters;
class ScreenBlocker;

// The screen between the map and a level: the level's goal, its stars, three booster slots with their stock and
// their purchase, the friends' ranking, and Play, which spends a life and starts the level (or, with no life
// left, opens the out-of-lives screen). It keeps itself alive from loadAndDisplay until it closes.
class PregameScreen : public JITScreen, public std::enable_shared_from_this<PregameScreen> {
public:
    static inline const std::string NAME = "pregame";
    static inline const std::string SYMBOL = "Pregame";
    static constexpr double FADE_IN = 0.3;
    static constexpr double STOCK_DELAY = 0.5;

    PregameScreen(int32_t level, std::function<void()> onClosed, bool absolute = false);
    ~PregameScreen() override;

    void loadAndDisplay(bool showLoading = false, bool hideLoadingOnComplete = false) override;
    bool isDisposed() const { return m_disposed; }
    void updateStock();
    void purchaseBooster(const BoosterType& type, std::shared_ptr<MessagePopup> popup);
    void destroyScreen(bool fromBackKey) override;
    // The close button's close.
    void close();

    int32_t level() const { return m_level; }
    bool absolute() const { return m_absolute; }
    bool movesLevel() const { return m_moves; }
    const std::optional<LevelVO>& levelData() const { return m_levelVO; }
    // Built: the layout, its helper, the booster popup; null before the build and after the close.
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    DualScreenHelper* helper() const { return m_helper.get(); }
    PrepurchaseBoosters* boosterPopup() const { return m_popup.get(); }
    Leaderboard* leaderboard() const { return m_leaderboard.get(); }
    const std::shared_ptr<MessagePopup>& confirmation() const { return m_confirmation; }

    // The pregame open now (loading or shown), or null.
    static PregameScreen* current();
    // Closes the open screen at once without telling its opener: the end of a run, from the reset registry.
    static void disposeOpen();

    // What each booster slot shows and sells.
    struct Slot {
        const BoosterType* booster;
        const char* badge;
        const char* buyButton;
        const char* touchIcon;
        const char* grey;
        const char* locked;
    };
    // The three slots; slot 3 by the level's kind.
    static Slot slot(int32_t index, bool movesLevel);
    bool offered(int32_t index) const;
    // "25000" as "25,000"; a text that is no number as "0".
    static std::string formatScore(const std::string& score);
    // The first "X" replaced by the shown level number.
    static std::string title(const std::string& text, int32_t shownLevel);

protected:
    void onAssetsLoaded() override;

private:
    void build();
    void wireSlots();
    void onPlay();
    void onPlayAnswer(bool started);
    void buySlot(int32_t index);
    void onPurchaseCompleted();
    void rereadStock(bool fromPurchase);
    void onStockRead(const PlayerPowerupsVO& powerups, bool fromPurchase);
    void finishPurchase(const std::string& key, const std::string& fallback);
    void addStockHandler();
    void removeStockHandler();
    void showStars();
    void tickChallenge();
    void onOrientation(bool landscape);

    int32_t m_level;
    std::function<void()> m_onClosed;
    bool m_absolute;
    std::optional<LevelVO> m_levelVO;
    bool m_moves = true;
    std::shared_ptr<platform::Container> m_layout;
    std::unique_ptr<DualScreenHelper> m_helper;
    std::shared_ptr<ScreenBlocker> m_blocker;
    std::unique_ptr<PregameModeWidget> m_modeWidget;
    std::shared_ptr<PrepurchaseBoosters> m_popup;
    std::unique_ptr<Leaderboard> m_leaderboard;
    std::shared_ptr<MessagePopup> m_confirmation;
    LogicFacade::SecondaryHandler m_stockHandler;
    bool m_stockHandlerOn = false;
    RotationManager::Listener m_orientationListener;
    platform::EventListener m_challengeListener, m_closeListener, m_playListener;
    std::vector<platform::EventListener> m_slotListeners;
    bool m_playPressed = false;
    bool m_playAnswered = false;
    bool m_disposed = false;
    std::shared_ptr<PregameScreen> m_self;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
