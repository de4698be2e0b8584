#pragma once

#include "platform/core/Lifetime.h"
#include "ui/Map/ButtonBinding.h"

#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class FrameSprite;
class QuorMinigameScreen;
class QuorMinigameView;

// The scene's seven levers: which can still be pulled, the pull itself, and keeping pulled levers down while the
// scene's frames change around them.
class LeversHandler {
public:
    static constexpr int32_t LEVERS = 7;
    static constexpr double PULL_STEP = 1.0 / 36.0;

    LeversHandler(QuorMinigameScreen& screen, QuorMinigameView& view);
    ~LeversHandler();
    LeversHandler(const LeversHandler&) = delete;
    LeversHandler& operator=(const LeversHandler&) = delete;

    // Every unpulled lever of the current frame takes touches again and shows its button.
    void enableUnusedLevers();
    void onLeversFrameChanged(platform::Container* leverGroup);
    // After a pull's outcome: the remaining levers again, or the end once all are pulled.
    void onLeversReenabled();
    void dispose();

    // Pull order, "1" to "7".
    const std::vector<std::string>& pulled() const { return m_pulled; }
    std::vector<std::string> pullable() const;
    bool pulling() const { return m_pulling != nullptr; }

private:
    struct Lever {
        std::shared_ptr<FrameSprite> clip;
        std::shared_ptr<platform::DisplayObject> button;
        std::string number;
        std::unique_ptr<ButtonBinding> touch;
    };
    void onTouch(size_t index);
    void pullStep();
    void hideButtons();
    void detachAll();
    bool isPulled(const std::string& number) const;

    QuorMinigameScreen& m_screen;
    QuorMinigameView& m_view;
    std::vector<std::string> m_pulled;
    std::vector<Lever> m_levers;
    std::shared_ptr<FrameSprite> m_pulling;
    bool m_disposed = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
