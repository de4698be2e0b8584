#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "ui/JITScreen.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class Texture;
} // namespace zarrow::platform

namespace zarrow {

class AchivementType;
class DualScreenHelper;

// The "Achievement Unlocked" toast, on the map or in a level: shown 3 s, then it fades away. One at a time; a
// request while one shows is dropped.
class NotificationAchivementScreen : public JITScreen, public std::enable_shared_from_this<NotificationAchivementScreen> {
public:
    static inline const std::string NAME = "PopUpAchivementScreen";
    static inline const std::string SYMBOL = "ProfilePopupIngame";
    static constexpr double FADE_IN = 0.3;
    static constexpr double SHOWN = 3;
    static constexpr double FADE_OUT = 0.2;

    static void display(bool ingame, const std::string& achievementId);
    static bool displaying();
    static NotificationAchivementScreen* current();
    // Takes the toast away at once: the end of a run, from the reset registry.
    static void disposeOpen();

    NotificationAchivementScreen(bool ingame, std::string id);
    void loadAndDisplay(bool showLoading = false, bool hideLoadingOnComplete = false) override;
    // The back key only takes the toast off the stack; it keeps its timing.
    void destroyScreen(bool fromBackKey) override;

    const std::string& achivementID() const { return m_achivementID; }
    bool ingame() const { return m_ingame; }
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    DualScreenHelper* helper() const { return m_helper.get(); }

protected:
    void queueScreenAssets(platform::LoaderQueue& queue) override;
    void onAssetsLoaded() override;

private:
    void remove();

    bool m_ingame;
    std::string m_achivementID;
    std::shared_ptr<const AchivementType> m_achivementType;
    std::shared_ptr<platform::Container> m_layout;
    std::unique_ptr<DualScreenHelper> m_helper;
    std::shared_ptr<platform::Texture> m_bigTexture;
    RotationManager::Listener m_orientationListener;
    platform::EventListener m_offStage;
    bool m_disposed = false;
    std::shared_ptr<NotificationAchivementScreen> m_self;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
