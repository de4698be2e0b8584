#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"
#include "ui/JITScreen.h"

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class FrameButton;
class Minimap;
class ScreenBlocker;

// The level map over the board: at the level's start it closes after 3 s or a tap and then starts the start
// animations; for the tutorial it announces the next step; from the map button only its X or the back key close it.
class MinimapScreen : public JITScreen {
public:
    static inline const std::string NAME = "Minimap";
    static inline const std::string LAYOUT = "minimap";
    static constexpr double FADE = 0.3;
    static constexpr double AUTO_CLOSE = 3;

    MinimapScreen();
    ~MinimapScreen() override;

    void loadAndInitializeGame();
    void loadAndNextTutorial();
    void close();
    void destroyScreen(bool fromBackKey) override;

    bool open() const { return m_layout != nullptr; }
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    Minimap* minimap() const { return m_minimap.get(); }
    bool forLevelStart() const { return m_initGame; }
    bool forTutorial() const { return m_tutorial; }

protected:
    void onAssetsLoaded() override;

private:
    void fadeOut();
    void place(bool landscape);

    platform::ObjectValue m_node;
    std::shared_ptr<platform::Container> m_layout;
    std::shared_ptr<ScreenBlocker> m_blocker;
    std::unique_ptr<Minimap> m_minimap;
    std::shared_ptr<FrameButton> m_xButton;
    platform::EventListener m_xListener, m_touchListener;
    RotationManager::Listener m_orientation;
    bool m_initGame = false;
    bool m_tutorial = false;
    bool m_fading = false;
    // Each opening has its own number, so a delayed close of an earlier one finds it gone.
    int32_t m_opening = 0;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
