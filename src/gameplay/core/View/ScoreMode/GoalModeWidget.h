#pragma once

#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Container.h"
#include "platform/display/Point.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

class FrameSprite;

// The goal widgets of the game modes share the top bar's clips: an effect, an end animation, a background, the
// prize holder and a row of goal containers; only the level's own mode enables its widget.
class GoalModeWidget {
public:
    GoalModeWidget(platform::Container& root, const std::string& containerPrefix, int32_t maxGoal, bool showContainers);
    virtual ~GoalModeWidget();

    // Shows the background and the prize; keeps the first `goals` containers when the mode drops the rest.
    void enable(int32_t goals);
    // Container `count` (from 1) plays once and the effect restarts.
    void goalReached(int32_t count);
    void endGame();

    int32_t maxGoal() const { return m_maxGoal; }
    const std::vector<std::shared_ptr<FrameSprite>>& containers() const { return m_containers; }
    const std::shared_ptr<platform::DisplayObject>& holder() const { return m_holder; }
    const std::shared_ptr<FrameSprite>& animation() const { return m_animation; }
    // A point inside the top bar next to the end animation, in the top bar's own space.
    virtual double x() const;
    virtual double y() const;
    // That point on the stage, wherever the orientation has moved the top bar.
    platform::Point stagePoint() const;

protected:
    virtual bool dropsContainers() const { return true; }
    // What the holder shows of the goal: the level's prize on its parchment.
    virtual void fillHolder(platform::Container& holder);
    // Called on every display frame while a started container plays.
    virtual void followContainer(FrameSprite& container, int32_t index) {}
    void startFollowing(const std::shared_ptr<FrameSprite>& container, int32_t index);

    std::shared_ptr<FrameSprite> m_effect;
    std::shared_ptr<FrameSprite> m_animation;
    std::shared_ptr<platform::DisplayObject> m_background;
    std::shared_ptr<platform::DisplayObject> m_holder;
    std::vector<std::shared_ptr<FrameSprite>> m_containers;
    int32_t m_maxGoal;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
