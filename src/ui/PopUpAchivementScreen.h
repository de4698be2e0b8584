#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "ui/JITScreen.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class Texture;
} // namespace zarrow::platform

namespace zarrow {

class AchivementType;
class DualScreenHelper;
class ScreenBlocker;

// The "Good Job!" popup over the profile for one new achievement. Closing it in any way collects the achievement
// once: it leaves the new list and its reward goes to the stock, in one save of the account.
class PopUpAchivementScreen : public JITScreen, public std::enable_shared_from_this<PopUpAchivementScreen> {
public:
    static inline const std::string NAME = "PopUpAchivementScreen";
    static inline const std::string SYMBOL = "profilePopup";
    static constexpr double FADE_IN = 0.3;
    static constexpr double FADE_OUT = 0.2;

    // Replaces any popup loading or showing (which then neither collects nor calls back).
    static void display(bool ingame, const std::string& achievementId, std::function<void()> onComplete = nullptr);
    static PopUpAchivementScreen* current();
    static bool displaying();
    // Takes the popup away at once without its completion: the end of a run, from the reset registry.
    static void disposeOpen();
    // Reward pictures by booster key, shared by every popup until the profile closes.
    static void cacheRewardTexture(const std::string& boosterKey, std::shared_ptr<platform::Texture> texture);
    static void disposeTextures();

    PopUpAchivementScreen(std::string id, std::function<void()> onComplete);
    ~PopUpAchivementScreen() override;

    void loadAndDisplay(bool showLoading = false, bool hideLoadingOnComplete = false) override;
    void destroyScreen(bool fromBackKey) override;
    // What xBtn, CollectBtn and the back key do.
    void collect();

    const std::string& achivementID() const { return m_achivementID; }
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    DualScreenHelper* helper() const { return m_helper.get(); }

protected:
    void queueScreenAssets(platform::LoaderQueue& queue) override;
    void onAssetsLoaded() override;

private:
    void onCollected();
    void remove();

    std::string m_achivementID;
    std::function<void()> m_onComplete;
    std::shared_ptr<const AchivementType> m_achivementType;
    bool m_requestToDelete = true;
    bool m_closing = false;
    bool m_disposed = false;
    std::shared_ptr<platform::Container> m_layout;
    std::unique_ptr<DualScreenHelper> m_helper;
    std::shared_ptr<ScreenBlocker> m_blocker;
    std::shared_ptr<platform::Texture> m_bigTexture;
    RotationManager::Listener m_orientationListener;
    platform::EventListener m_collectListener;
    std::shared_ptr<PopUpAchivementScreen> m_self;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
