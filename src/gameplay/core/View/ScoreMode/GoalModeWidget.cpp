/*
 * Drives the top bar clips that the goal modes share. The constructor looks the clips up by path
 * and stops them on their first frame; enable raises the alpha of those the level needs and fills
 * the holder, goalReached plays one container, and endGame plays the end animation. A clip that
 * was not found is skipped. While a container plays, a repeating scheduler call feeds
 * followContainer, and m_lifetime ties that call to the widget.
 */
#include "gameplay/core/View/ScoreMode/GoalModeWidget.h"

#include "gameplay/core/View/Board/EndGame/WinObjectsPack.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "uiparser/FrameSprite.h"

#include <stdexcept>

namespace zarrow {

GoalModeWidget::GoalModeWidget(platform::Container& root, const std::string& containerPrefix, int32_t maxGoal,
                               bool showContainers)
    : m_maxGoal(maxGoal) {
    m_effect = LayoutParts::findAs<FrameSprite>(&root, "topBar.extraModeEffect");
    if (m_effect) {
        m_effect->gotoAndStop(1);
        m_effect->setLoop(false);
        m_effect->setTouchable(false);
    }
    m_animation = LayoutParts::findAs<FrameSprite>(&root, "topBar.extraModeAnimation.animation");
    if (m_animation) {
        m_animation->gotoAndStop(1);
        m_animation->setLoop(false);
        m_animation->setAlpha(0);
        m_animation->setTouchable(false);
    }
    m_background = LayoutParts::find(&root, "topBar.extramodesBackground");
    if (m_background) m_background->setAlpha(0);
    m_holder = LayoutParts::find(&root, "topBar.ExtraModeObjetcHolder");
    for (int32_t i = 1; i <= maxGoal; ++i) {
        auto container = LayoutParts::findAs<FrameSprite>(&root, "topBar." + containerPrefix + std::to_string(i));
        // A missing container is skipped, so later ones move down: with 1 and 3 found, number 3
        // answers to goal 2.
        if (!container) continue;
        // Visibility and alpha are separate: a container made visible here still stays transparent
        // until enable raises its alpha.
        if (showContainers) container->setVisible(true);
        container->gotoAndStop(1);
        if (auto holder = std::dynamic_pointer_cast<FrameSprite>(container->getChildByName("ImageHolder"))) holder->gotoAndStop(1);
        container->setLoop(false);
        container->setTouchable(false);
        container->setAlpha(0);
        m_containers.push_back(container);
    }
}

// Ends the lifetime first, so a scheduler call still pending sees a dead token and leaves the
// widget alone.
GoalModeWidget::~GoalModeWidget() { m_lifetime.reset(); }

double GoalModeWidget::x() const {
    const platform::DisplayObject* parent = m_animation ? m_animation->parent() : nullptr;
    return parent ? parent->x() + 32 : 0;
}

double GoalModeWidget::y() const {
    const platform::DisplayObject* parent = m_animation ? m_animation->parent() : nullptr;
    return parent ? parent->y() - 25 : 0;
}

platform::Point GoalModeWidget::stagePoint() const {
    const platform::DisplayObject* parent = m_animation ? m_animation->parent() : nullptr;
    // x and y are in the space of the bar, the animation's grandparent, so that object does the
    // conversion; without it the point is returned unconverted.
    const platform::DisplayObject* bar = parent ? parent->parent() : nullptr;
    return bar ? bar->localToGlobal({x(), y()}) : platform::Point{x(), y()};
}

void GoalModeWidget::enable(int32_t goals) {
    if (m_animation) m_animation->setAlpha(1);
    if (m_background) m_background->setAlpha(1);
    if (platform::Container* holder = m_holder ? m_holder->asContainer() : nullptr) fillHolder(*holder);
    if (goals > m_maxGoal) throw std::invalid_argument("Unexpected number of goals: " + std::to_string(goals));
    // Dropped containers leave the list, not the display: with 3 found and goals 2, index 2 goes,
    // stays transparent, and goalReached(3) is then ignored.
    if (dropsContainers() && goals >= 0 && static_cast<size_t>(goals) < m_containers.size())
        m_containers.resize(static_cast<size_t>(goals));
    for (int32_t i = 0; i < goals && static_cast<size_t>(i) < m_containers.size(); ++i)
        m_containers[static_cast<size_t>(i)]->setAlpha(1);
}

void GoalModeWidget::fillHolder(platform::Container& holder) {
    WinObjectsPack& pack = WinObjectsPack::i();
    if (auto parchment = pack.getParchment(WinObjectsPack::SMALL)) holder.addChild(parchment);
    if (auto prize = pack.getPrize(WinObjectsPack::SMALL)) {
        prize->setY(prize->y() + 2);
        holder.addChild(prize);
    }
}

void GoalModeWidget::goalReached(int32_t count) {
    if (count < 1 || static_cast<size_t>(count) > m_containers.size()) return;
    auto& container = m_containers[static_cast<size_t>(count - 1)];
    container->gotoAndPlay(1);
    if (m_effect) m_effect->gotoAndPlay(1);
    startFollowing(container, count);
}

void GoalModeWidget::startFollowing(const std::shared_ptr<FrameSprite>& container, int32_t index) {
    std::weak_ptr<FrameSprite> weak = container;
    // A shared cell, because the closure needs the call object that repeatCall returns only after
    // taking the closure. The cell also keeps that call alive, so both exits empty it.
    auto call = std::make_shared<std::shared_ptr<platform::DelayedCall>>();
    *call = platform::Scheduler::i().repeatCall([this, alive = m_lifetime.token(), weak, index, call] {
        auto c = weak.lock();
        // Tested before any member is used; a destroyed widget or container cancels the call.
        if (!alive || !c) {
            if (*call) (*call)->cancel();
            call->reset();
            return;
        }
        followContainer(*c, index);
        // The follower runs before this test, so it sees the last frame too.
        if (c->currentFrame() >= c->totalFrames()) {
            (*call)->cancel();
            call->reset();
        }
    }, 0);
}

void GoalModeWidget::endGame() {
    if (m_animation) m_animation->gotoAndPlay(1);
}

} // namespace zarrow
