/*
 * Runs the pulling of the scene's levers, one at a time, until all seven are down.
 * enableUnusedLevers binds a touch to the button of each unpulled lever it finds; a touch records
 * the pull, drops the bindings and steps the lever's clip to its end, then hands over to the
 * screen. The screen's callback enables the remaining levers or closes the screen. Delayed work
 * carries a lifetime token that dispose resets, so a late step or callback does nothing.
 */
#include "ui/LeversHandler.h"

#include "foundation/SfxMgr.h"
#include "platform/display/Container.h"
#include "platform/display/Scheduler.h"
#include "ui/QuorMinigameScreen.h"
#include "ui/QuorMinigameView.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameSprite.h"

#include <algorithm>

namespace zarrow {

namespace {
std::string leverName(int32_t n) { return "lever" + std::to_string(n); }
std::string buttonName(int32_t n) { return "palanca" + std::to_string(n) + "Btn"; }
} // namespace

LeversHandler::LeversHandler(QuorMinigameScreen& screen, QuorMinigameView& view) : m_screen(screen), m_view(view) {}

LeversHandler::~LeversHandler() { dispose(); }

void LeversHandler::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    m_lifetime.reset();
    detachAll();
    m_pulling.reset();
}

bool LeversHandler::isPulled(const std::string& number) const {
    return std::find(m_pulled.begin(), m_pulled.end(), number) != m_pulled.end();
}

std::vector<std::string> LeversHandler::pullable() const {
    std::vector<std::string> numbers;
    for (const auto& lever : m_levers) numbers.push_back(lever.number);
    return numbers;
}

void LeversHandler::detachAll() {
    for (auto& lever : m_levers) {
        if (lever.touch) lever.touch->unbind();
    }
    m_levers.clear();
}

void LeversHandler::enableUnusedLevers() {
    if (m_disposed) return;
    // Starting from an empty list keeps a second call from binding the same button twice.
    detachAll();
    platform::Container* group = m_view.leverGroup();
    if (!group) return;
    for (int32_t n = 1; n <= LEVERS; ++n) {
        const std::string number = std::to_string(n);
        if (isPulled(number)) continue;
        auto button = ClipParser::getChildByPath(*group, buttonName(n));
        if (!button) continue;
        Lever lever{std::dynamic_pointer_cast<FrameSprite>(ClipParser::getChildByPath(*group, leverName(n))), button,
                    number, std::make_unique<ButtonBinding>()};
        // The index is the place in m_levers, not the lever's number: with 1 and 3 pulled and the
        // other buttons present, lever 2 has index 0 and lever 4 has index 1.
        const size_t index = m_levers.size();
        lever.touch->bindTouchEnded(button, [this, index, alive = m_lifetime.token()] {
            if (alive) onTouch(index);
        });
        button->setVisible(true);
        m_levers.push_back(std::move(lever));
    }
}

void LeversHandler::onTouch(size_t index) {
    // Before the coupons are known a pull could spend nothing.
    if (m_disposed || m_pulling || index >= m_levers.size() || !m_screen.couponsArrived()) return;
    // Clip and number are taken out before detachAll empties m_levers. The lever counts as pulled
    // from here on, before its animation has run.
    auto clip = m_levers[index].clip;
    m_pulled.push_back(m_levers[index].number);
    // The delivery holds its own copy of the listener that called here.
    detachAll();
    m_pulling = clip;
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("MinigameLever");
    pullStep();
}

void LeversHandler::pullStep() {
    if (m_disposed) return;
    hideButtons();
    if (m_pulling) m_pulling->nextFrame();
    // A frame without the lever's clip has no pull to show.
    if (!m_pulling || m_pulling->currentFrame() >= m_pulling->totalFrames() - 1) {
        // m_pulling is cleared before the screen is told, so that pulling() is false and a new
        // touch is accepted by the time the callback enables levers.
        auto clip = std::move(m_pulling);
        m_pulling.reset();
        if (clip) {
            clip->setLoop(false);
            clip->gotoAndStop(clip->totalFrames());
        }
        m_screen.leverPulled([this, alive = m_lifetime.token()] {
            if (alive) onLeversReenabled();
        });
        return;
    }
    platform::Scheduler::i().delayCall(
        [this, alive = m_lifetime.token()] {
            if (alive) pullStep();
        },
        PULL_STEP);
}

void LeversHandler::onLeversReenabled() {
    if (m_disposed) return;
    if (m_pulled.size() < static_cast<size_t>(LEVERS)) enableUnusedLevers();
    else m_screen.forceClose();
}

void LeversHandler::hideButtons() {
    platform::Container* group = m_view.leverGroup();
    if (!group) return;
    for (int32_t n = 1; n <= LEVERS; ++n) {
        if (auto button = ClipParser::getChildByPath(*group, buttonName(n))) button->setVisible(false);
    }
}

void LeversHandler::onLeversFrameChanged(platform::Container* group) {
    hideButtons();
    if (!group) return;
    for (const auto& number : m_pulled) {
        auto clip = std::dynamic_pointer_cast<FrameSprite>(ClipParser::getChildByPath(*group, "lever" + number));
        // The lever in motion is already in m_pulled; without this test a change of the scene's
        // frame would throw it to its end in mid-pull.
        if (!clip || clip == m_pulling) continue;
        clip->setLoop(false);
        clip->gotoAndStop(clip->totalFrames());
    }
}

} // namespace zarrow
