#pragma once

#include "display/RotationManager.h"
#include "platform/core/Lifetime.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class FrameSprite;
class LeversHandler;
class QuorMinigameScreen;

// The minigame's scene: one clip of the map pack that never plays by itself; every animation steps it, a frame at
// a time at 24 frames per second, toward a target frame. Between pulls it waits on the entrance's last frame.
class QuorMinigameView {
public:
    static inline const std::string SYMBOL = "intermission";
    static constexpr int32_t POWERUP_DISPLAY_START = 32;
    static constexpr int32_t POWERUP_DISPLAY_MEDIUM = 66;
    static constexpr int32_t POWERUP_DISPLAY_END = 74;
    static constexpr int32_t LAUGHTER_START = 76;
    static constexpr int32_t LAUGHTER_END = 85;
    static constexpr int32_t LAUGHTER_LOOPS = 8;
    static constexpr double IPHONE_X = -88;
    static constexpr double LEVERS_SPEED = 4;
    static constexpr double LOADING_HIDE_DELAY = 0.5;
    static inline const std::array<std::string, 4> POWERUPS = {"boosterHammer", "movesBooster", "boosterPavina",
                                                               "boosterTime"};
    static inline const std::array<std::string, 4> CHEERS = {"congratulations", "rejoicity", "awesome", "amazing"};

    // Throws LayoutError when the map pack lacks the scene.
    explicit QuorMinigameView(QuorMinigameScreen& screen);
    ~QuorMinigameView();
    QuorMinigameView(const QuorMinigameView&) = delete;
    QuorMinigameView& operator=(const QuorMinigameView&) = delete;

    void display(std::function<void()> onShown);
    void enableLevers();
    // Throws std::invalid_argument "Unknown booster: " + key for a key outside the four; nothing starts then.
    void displayPowerup(const std::string& boosterKey, std::function<void()> onDone);
    void close(std::function<void()> onClosed);

    const std::shared_ptr<FrameSprite>& ui() const { return m_clip; }
    LeversHandler& levers() { return *m_levers; }
    // The lever group of the current frame, or null.
    platform::Container* leverGroup() const;
    // The picture a booster key reveals; none for a key outside the four.
    static std::optional<std::string> pictureFor(const std::string& boosterKey);
    bool closing() const { return m_closing; }
    bool closed() const { return m_closed; }

private:
    using Step = void (QuorMinigameView::*)();
    void stepTo(int32_t target, Step prepare, std::function<void()> onDone);
    void step(uint32_t run, int32_t target, Step prepare, std::function<void()> onDone);
    void riseStep(uint32_t run, double startY, double height);
    void onLaughterEnd();
    void finishClose();
    void applyOrientation(bool landscape);

    void prepareEntrance();
    void preparePowerup();
    void prepareClosing();
    void prepareLaughter();
    void setTooltip(const std::string& path, const std::string& key, const std::string& fallback, bool show,
                    const std::string& suffix = "");
    void showPicture(const std::string& picture);
    void keepLeversRaised();

    QuorMinigameScreen& m_screen;
    std::shared_ptr<FrameSprite> m_clip;
    std::unique_ptr<LeversHandler> m_levers;
    std::optional<double> m_raisedY;
    std::string m_boosterKey;
    std::string m_picture;
    std::string m_cheer;
    int32_t m_laughs = 0;
    uint32_t m_run = 0, m_riseRun = 0;
    bool m_closing = false, m_closed = false;
    std::function<void()> m_onClosed;
    RotationManager::Listener m_rotation;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
