#pragma once

#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "ui/Map/ButtonBinding.h"

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class FrameSprite;
class ScreenBlocker;

// The map's settings panel: the sound-effect and music toggles, the book and support buttons. Its clip plays
// from the closed frame to the open one and on to "stop2" when it closes; while open it dims the map and stands on
// the back-key stack as "mapSettings".
class MapSettingsPanel {
public:
    static inline const std::string STACK_NAME = "mapSettings";
    enum class State { Closed, Opening, Open, Closing };

    explicit MapSettingsPanel(platform::Container& hud);
    ~MapSettingsPanel();
    MapSettingsPanel(const MapSettingsPanel&) = delete;
    MapSettingsPanel& operator=(const MapSettingsPanel&) = delete;

    void open();
    void close();
    void dispose();

    State state() const { return m_state; }
    bool busy() const { return m_state == State::Opening || m_state == State::Closing; }
    const std::shared_ptr<FrameSprite>& panel() const { return m_settingsMobile; }
    const std::shared_ptr<ScreenBlocker>& blocker() const { return m_blocker; }
    int32_t closedFrame() const { return m_settingsOnFrame; }
    int32_t openFrame() const { return m_settingsOffFrame; }
    int32_t finishFrame() const { return m_settingsFinishFrame; }
    bool bookTouched() const { return m_bookTouch; }

private:
    void step();
    void onOpened();
    void onClosed();
    void onClipComplete();
    void showFaces();
    void toggleSounds();
    void toggleMusic();
    void saveSounds();
    void openBook();
    void unbindOpenParts();

    std::shared_ptr<FrameSprite> m_settingsMobile;
    std::shared_ptr<ScreenBlocker> m_blocker;
    int32_t m_settingsOnFrame = 1, m_settingsOffFrame = 1, m_settingsFinishFrame = 1, m_targetFrame = 1;
    State m_state = State::Closed;
    bool m_bookTouch = false;
    bool m_disposed = false;
    ButtonBinding m_settingsOnBtn, m_blockerTap, m_musicBtn, m_musicOffBtn, m_soundBtn, m_soundOffBtn, m_bookBtn,
        m_supportBtn, m_closeBtn;
    platform::EventListener m_closeEvent, m_complete;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
