#pragma once

#include "display/RotationManager.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Point.h"
#include "platform/object/ObjectValue.h"
#include "ui/JITScreen.h"

#include <array>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class DualScreenHelper;
class Leaderboard;
class ScreenBlocker;

// What the win and lose screens share: a layout of the in-level pack in its two variants over a dimming blocker,
// the prize icon box that the flown prize lands in, the level's friends leaderboard and the turn with the device.
class LevelResultView : public JITScreen {
public:
    static inline const std::string ICONS = "winIcons";

    ~LevelResultView() override;

    // The layout's alpha; at exactly 1 the prize icons show where the flown prize landed.
    virtual void setUIAlpha(double alpha);
    // The prize box's position for the current orientation, and its size (x width, y height).
    platform::Point getIconDestination() const;
    platform::Point getIconWidthDestination() const { return m_widthContain; }

    const std::shared_ptr<platform::Container>& ui() const { return m_ui; }
    DualScreenHelper* helper() const { return m_helper.get(); }
    Leaderboard* leaderboard() const { return m_leaderboard.get(); }
    bool built() const { return m_ui != nullptr; }

protected:
    explicit LevelResultView(std::string name);

    // Parses the layout and fills the prize boxes; false when the pack lacks it.
    bool buildLayout(const std::string& layout);
    // The blocker, then the layout, on the level's in-level UI layer.
    void addToLevel();
    void fade(double seconds);
    void makeLeaderboard(int32_t levelIndex);
    void listenRotation();
    virtual void onDeviceRotation(bool landscape);
    // Takes down the layout, the helper, the leaderboard and the blocker.
    void teardown();
    // Whether the prize icons may show at full alpha (not in score mode on the lose screen).
    bool m_iconsAllowed = true;
    bool m_deviceLandscape = true;
    platform::Lifetime m_lifetime;

private:
    platform::ObjectValue m_node;
    std::shared_ptr<platform::Container> m_ui;
    std::unique_ptr<DualScreenHelper> m_helper;
    std::array<platform::Point, 2> m_winIconDestinations;
    platform::Point m_widthContain;
    platform::Point m_correction;
    std::unique_ptr<Leaderboard> m_leaderboard;
    std::shared_ptr<ScreenBlocker> m_blocker;
    RotationManager::Listener m_orientation;
};

} // namespace zarrow
