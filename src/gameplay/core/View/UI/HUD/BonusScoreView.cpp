/*
 * Plays the end bonus and moves the HUD's counters in step with it. display() schedules the whole
 * sequence up front: one text for each unit left, then the prize and cleared-tiles texts that pop,
 * fly to the score and fade. Points go through addPoints(), which adds to the running m_score and
 * passes it to the score label and the mastery bar. The model's score is the starting value and is
 * not changed here.
 */
#include "gameplay/core/View/UI/HUD/BonusScoreView.h"

#include "foundation/NumberUtil.h"
#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "gameplay/core/View/UI/HUD/MasteryBarView.h"
#include "platform/display/Container.h"
#include "platform/display/Easing.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

#include <cmath>

namespace zarrow {

namespace {
void playSound(const char* id) {
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound(id);
}
} // namespace

BonusScoreView::BonusScoreView(HudView& hud) : m_hud(hud), m_container(std::make_shared<platform::Container>()) {
    m_container->setTouchable(false);
    if (Layers* layers = Layers::current()) layers->ingameUI().addChild(m_container);
}

BonusScoreView::~BonusScoreView() { dispose(); }

void BonusScoreView::dispose() {
    m_lifetime.reset();
    // These tweens are not tied to the lifetime token, so they are taken off the scheduler by
    // their target.
    for (const auto& t : m_texts) platform::Scheduler::i().removeTweens(t.get());
    m_texts.clear();
    if (m_container) {
        m_container->removeFromParent();
        m_container->dispose();
    }
}

// Runs fn after the delay unless dispose() has ended the lifetime by then. This lets callers
// capture a raw this without a check of their own; onDone is dropped in the same way.
void BonusScoreView::at(double delay, std::function<void()> fn) {
    platform::Scheduler::i().delayCall([alive = m_lifetime.token(), fn = std::move(fn)] {
        if (alive) fn();
    }, delay);
}

std::shared_ptr<platform::TextField> BonusScoreView::makeText(int32_t points, double x, double y) {
    auto t = std::make_shared<platform::TextField>(200, 50, "+" + HudView::formatScore(points), "Elan Book_36", 36,
                                                   COLOUR, true);
    t->setAlpha(0);
    t->setScaleX(0.5);
    t->setScaleY(0.5);
    // Centred on the point at half scale; it grows about its top-left corner.
    t->setX(x - 100 * 0.5);
    t->setY(y - 25 * 0.5);
    m_container->addChild(t);
    m_texts.push_back(t);
    return t;
}

// Brings a text from the hidden, half-size state of makeText() to full size, a little past it and
// back. The sound waits for the delay because it hangs on the tween's start.
void BonusScoreView::pop(const std::shared_ptr<platform::TextField>& text, double delay) {
    platform::Scheduler::i().tween(text, 0.5, platform::Easing::easeOutBack)->fadeTo(1).scaleTo(1).setDelay(delay).onStart([] {
        playSound("BonusScore");
    });
}

void BonusScoreView::fly(const std::shared_ptr<platform::TextField>& text, double delay) {
    auto score = LayoutParts::find(m_hud.ui().get(), SCORE_PATH);
    if (!score) return;
    // The target is read once, when the flight is scheduled; a later move of the score label is
    // not followed.
    const auto b = score->getBounds(nullptr);
    // X and Y need separate tweens because their easings differ: X moves evenly while Y first
    // backs off and then speeds up, which bends the path.
    platform::Scheduler::i().tween(text, 1, platform::Easing::linear)->animate(platform::TweenProperty::X, b.x).setDelay(delay);
    platform::Scheduler::i().tween(text, 1, platform::Easing::easeInBack)->animate(platform::TweenProperty::Y, b.y).setDelay(delay);
}

void BonusScoreView::fadeOut(const std::shared_ptr<platform::TextField>& text, double delay) {
    platform::Scheduler::i().tween(text, 0.5, platform::Easing::linear)->fadeTo(0).setDelay(delay);
}

void BonusScoreView::addPoints(double points) {
    m_score += points;
    m_hud.setScore(static_cast<int32_t>(m_score));
    ModelManager* model = GameResolver::modelOrNull();
    if (!model) return;
    const ScoreManager& sm = model->scoreManager();
    // The running score may not show more stars than the model has granted: if it would give 3 and
    // the model has 2, the bar gets 2.
    const int32_t stars = std::min(sm.starsObtainedAnimated(m_score), sm.starsObtained());
    const double mastery = sm.maxScore() > 0 ? m_score / sm.maxScore() : 0;
    if (MasteryBarView* bar = m_hud.masteryBarView()) bar->setScore(mastery, stars);
}

void BonusScoreView::display(double clearX, double clearY, double prizeX, double prizeY, std::function<void()> onDone) {
    ModelManager* model = GameResolver::modelOrNull();
    m_score = model ? model->scoreManager().score() : 0;
    auto prize = makeText(PRIZE_BONUS, prizeX, prizeY);
    ControllerManager* controller = ControllerManager::currentOrNull();
    LoseCondition* condition = controller ? controller->loseCondition() : nullptr;
    // The units are the lose condition's own count: on a time level the moves label holds no number.
    m_units = condition ? std::max(0, condition->getLeft()) : 0;
    const int32_t points = condition ? condition->bonusPoints() : 0;
    const bool moves = condition && condition->name() == "Moves";
    auto movesNumber = LayoutParts::find(m_hud.ui().get(), MOVES_PATH);
    double ux = 0, uy = 0;
    if (movesNumber) {
        const auto b = movesNumber->getBounds(nullptr);
        double parentHeight = b.height;
        if (auto parent = movesNumber->parent()) parentHeight = parent->getBounds(nullptr).height;
        // Unit texts start 30 to the right of the moves number's left edge and half its parent's
        // height below its top. Without that label they start at 0, 0.
        ux = b.x + 30;
        uy = b.y + parentHeight / 2;
    }
    if (m_units > 0) {
        // The starts are spread over UNITS_TIME whatever the count: 10 units start 0.2 s apart,
        // the last at 1.8 s. The test above keeps the division from meeting zero.
        const double step = UNITS_TIME / m_units;
        for (int32_t i = 0; i < m_units; ++i) {
            auto text = makeText(points, ux, uy);
            pop(text, i * step);
            // The counter value after this unit: with 3 units the steps show 2, 1 and 0.
            const int32_t left = m_units - i - 1;
            // Each unit is counted 0.3 s into its 0.5 s pop, so the last of 10 counts at 2.1 s.
            // The values are copied because the loop is long over by then.
            at(0.3 + i * step, [this, text, points, left, moves] {
                if (moves) m_hud.setMoves(left, false);
                else m_hud.setTimer(left);
                addPoints(points);
                playSound("BonusMovesScore");
                platform::Scheduler::i().tween(text, 1, platform::Easing::easeInBack)->animate(platform::TweenProperty::Y, text->y() - 100);
                platform::Scheduler::i().tween(text, 1, platform::Easing::linear)->fadeTo(0);
            });
        }
    }
    const int32_t cleared = controller ? controller->clearedBonus() : 0;
    auto clearText = makeText(cleared, clearX, clearY);
    // Times count from the call to display(). The prize pops at 3, flies from 3.5 to 4.5 and then
    // fades; the cleared-tiles text does the same one second later. Their points are added at 4.4
    // and 5.4, just before each text lands.
    pop(prize, 3);
    pop(clearText, 4);
    fly(prize, 3.5);
    fly(clearText, 4.5);
    fadeOut(prize, 4.5);
    fadeOut(clearText, 5.5);
    at(4.4, [this] { addPoints(PRIZE_BONUS); });
    at(5.4, [this] {
        // Looked up again because the controller may have gone during the wait; the bonus then
        // adds 0.
        ControllerManager* c = ControllerManager::currentOrNull();
        addPoints(c ? c->clearedBonus() : 0);
    });
    at(DONE_AT, [onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

} // namespace zarrow
