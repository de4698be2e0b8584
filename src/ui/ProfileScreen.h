#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "ui/JITScreen.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class Container;
class Image;
class Texture;
} // namespace zarrow::platform

namespace zarrow {

class AchievementButton;
class DualScreenHelper;
class ScreenBlocker;

// The player's profile over the map: level count, best score, photo, and the book's achievements one region at a
// time. On opening it presents each new achievement in its popup, whose close collects it, and then refreshes the
// booster stock. One at a time; it keeps itself alive until it has closed.
class ProfileScreen : public JITScreen, public std::enable_shared_from_this<ProfileScreen> {
public:
    static inline const std::string NAME = "ProfileScreen";
    static inline const std::string SYMBOL = "profile";
    static constexpr double FADE_IN = 0.3;
    static constexpr double FADE_OUT = 0.2;
    // The slots of our layout; a region shows at most that many enabled achievements.
    static constexpr int32_t SLOTS = 7;

    // Opens the profile unless one is open.
    static void display(bool ingame = false);
    static bool isDisplaying();
    static ProfileScreen* current();
    // Closes the open screen at once: the end of a run, from the reset registry.
    static void disposeOpen();

    ProfileScreen();
    ~ProfileScreen() override;

    void loadAndDisplay(bool showLoading = true, bool hideLoadingOnComplete = false) override;
    void destroyScreen(bool fromBackKey) override;
    void close();
    void checkNewAchivements();
    void showRegion(int32_t index);
    void nextRegion(int32_t step);

    int32_t indexCountry() const { return m_indexCountry; }
    const std::vector<std::unique_ptr<AchievementButton>>& buttons() const { return m_buttonsAchivements; }
    const std::vector<std::string>& pendingNew() const { return m_newAchivements; }
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    DualScreenHelper* helper() const { return m_helper.get(); }
    bool closing() const { return m_closing; }

protected:
    void queueScreenAssets(platform::LoaderQueue& queue) override;
    void onAssetsLoaded() override;

private:
    void build(double bestScore, double levels);
    void showAchievement(const AchievementButton& button);
    void refreshStock();
    void remove();

    int32_t m_indexCountry = 0;
    std::vector<std::unique_ptr<AchievementButton>> m_buttonsAchivements;
    std::vector<platform::EventListener> m_slotListeners;
    std::vector<std::string> m_newAchivements;
    std::map<std::string, std::shared_ptr<platform::Texture>> m_texturesCountries;
    std::shared_ptr<platform::Image> m_countryImage, m_photo;
    std::shared_ptr<platform::Container> m_layout;
    std::unique_ptr<DualScreenHelper> m_helper;
    std::shared_ptr<ScreenBlocker> m_blocker;
    RotationManager::Listener m_orientationListener;
    platform::EventListener m_closeListener, m_nextListener, m_prevListener;
    bool m_closing = false;
    bool m_disposed = false;
    std::shared_ptr<ProfileScreen> m_self;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
