#pragma once

#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "ui/JITScreen.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class ScreenBlocker;

// The game's small menu of the external game services: their achievements, their leaderboard and signing out,
// from the map pack's "googleMenu" layout. Its buttons listen once the fade-in is over; the first press of any
// closes the menu and runs its action, and later presses do nothing.
class GoogleMenu : public JITScreen {
public:
    static inline const std::string NAME = "googleMenu";
    static constexpr double FADE = 0.3;
    using Action = std::function<void()>;

    GoogleMenu(Action achievements, Action leaderboard, Action signOut);
    ~GoogleMenu() override;

    void destroyScreen(bool fromBackKey) override;
    void close();
    void disposeContents();

    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    bool listening() const { return m_listening; }

protected:
    void onAssetsLoaded() override;

private:
    void attachButtons();
    void press(const Action& action);

    Action m_achievements, m_leaderboard, m_signOut;
    std::shared_ptr<platform::Container> m_layout;
    std::shared_ptr<ScreenBlocker> m_blocker;
    platform::EventListener m_achievementsListener, m_leaderboardListener, m_signOutListener, m_closeListener;
    bool m_listening = false;
    bool m_pressed = false;
    bool m_disposed = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
