/*
 * Shows a two-line message on the HUD that grows in, holds and drifts upwards as it fades. The
 * constructor builds the text field and runs the first step; from then on each step schedules the
 * next through the deferred processes. All progress lives in a shared State that the pending call
 * holds only weakly, so destroying the decoration ends the chain. The update in the header merely
 * reports whether the state has ended.
 */
#include "gameplay/core/View/Board/Decorations/ReshuffleMessageDecoration.h"

#include "Constants.h"
#include "Platforms.h"
#include "foundation/Locale.h"
#include "foundation/Time.h"
#include "gameplay/core/View/Board/Layers.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace zarrow {

ReshuffleMessageDecoration::ReshuffleMessageDecoration() {
    // Used for the layout when there is no stage to measure. At this size the text box is 852 by
    // 160.
    double width = 1136, height = 640;
    if (auto* engine = platform::DisplayEngine::current(); engine && engine->stage()) {
        width = engine->stage()->stageWidth();
        height = engine->stage()->stageHeight();
    }
    const bool phone = Constants::PLATFORM == Platforms::ANDROID || Constants::PLATFORM == Platforms::IOS;
    const std::string text = Locale::i().getString("reshuffleUpperMessage", "Reshuffling...") + "\n" +
                             Locale::i().getString("reshuffleLowerMessage", "");
    auto field = std::make_shared<platform::TextField>(width - width / 4, height / 4, text,
                                                       phone ? "Elan Book_54" : "Elan Book_41", phone ? 54 : 41,
                                                       0xFFFFFF, false);
    field->setTouchable(false);
    field->setPivotX(field->width() / 2);
    field->setPivotY(field->height() / 2);
    field->setAlpha(0);
    field->setScale(0.25);
    field->setPosition(width / 2, height / 2);
    if (Layers* layers = Layers::current()) layers->hud().addChild(field);
    m_state->text = field;
    m_state->rise = height / 4;
    step(m_state);
}

ReshuffleMessageDecoration::~ReshuffleMessageDecoration() {
    if (m_state->text) m_state->text->removeFromParent(true);
}

// Returning before the new call is added is what stops the chain, both when the state is gone and
// when it has ended.
void ReshuffleMessageDecoration::step(const std::weak_ptr<State>& weak) {
    std::shared_ptr<State> s = weak.lock();
    if (!s || s->ended) return;
    const double dt = Time::i().elapsedTime();
    platform::TextField& t = *s->text;
    switch (s->phase) {
    case Phase::Grow: {
        // Alpha gains 8 per second, so growing takes about an eighth of a second of counted time.
        // Scale follows it: alpha 0.5 gives 0.625.
        const double alpha = t.alpha() + 8 * dt;
        if (alpha >= 1) {
            t.setAlpha(1);
            t.setScale(1);
            s->phase = Phase::Hold;
        } else {
            t.setAlpha(alpha);
            t.setScale(0.25 + 0.75 * alpha);
        }
        break;
    }
    case Phase::Hold:
        s->hold -= dt;
        if (s->hold < 0) s->phase = Phase::Fade;
        break;
    case Phase::Fade: {
        const double alpha = t.alpha() - 8 * dt;
        // The rise is a speed of a quarter of the stage height per second; at height 640 that is
        // 160, so about 20 pixels during the eighth of a second the fade lasts.
        t.setY(t.y() - s->rise * dt);
        if (alpha <= 0) {
            t.setAlpha(0);
            s->ended = true;
            t.removeFromParent(true);
            s->text.reset();
            return;
        }
        t.setAlpha(alpha);
        break;
    }
    }
    Time::i().deferredProcesses().addProcess(Constants::FACTOR_24, [weak] { step(weak); });
}

} // namespace zarrow
