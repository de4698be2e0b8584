/*
 * Owns a level's pipes and passes turns and fills to the one with the given id. scorePipe gathers
 * points in a running total shown on the stage, and animateFinalScore flies that text to the HUD.
 * When the flight lands, the total is added to the model's score, the text is dropped and the
 * pipes are enabled again.
 */
#include "gameplay/core/View/Pipes/PipesView.h"

#include "Constants.h"
#include "foundation/SfxMgr.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "platform/display/Container.h"
#include "platform/display/Quad.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

namespace zarrow {

PipesView::~PipesView() {
    *m_alive = false;
    if (m_totalText) platform::Scheduler::i().removeTweens(m_totalText.get());
}

void PipesView::informPipeLocation(int32_t id, const PipeType& type, int32_t rotation, int32_t column, int32_t row) {
    const double t = Camera::TILE_WIDTH;
    // Column and row give the centre of the cell, so the touch area's corner lies half a tile
    // back: column 2 puts its left edge at 1.5 tiles.
    auto pipe = std::make_unique<PipeView>(id, type, rotation, column * t - t / 2, row * t - t / 2, column, row);
    if (Layers* layers = Layers::current()) {
        // Art and touch area go into separate layers. Without layers the pipe is still stored, so
        // lookups by id keep working.
        layers->highlighter().addChild(pipe->content());
        layers->effects().addChild(pipe->touchArea());
    }
    m_pipes.push_back(std::move(pipe));
}

PipeView* PipesView::pipe(int32_t id) const {
    for (const auto& p : m_pipes)
        if (p->id() == id) return p.get();
    // rotatePipe and fillPipe take this null as a reason to do nothing, so unknown ids are
    // ignored.
    return nullptr;
}

void PipesView::rotatePipe(int32_t id, double degrees) {
    if (PipeView* p = pipe(id)) p->rotate(degrees);
}

void PipesView::fillPipe(int32_t id, double value) {
    if (PipeView* p = pipe(id)) p->fill(value);
}

void PipesView::scorePipe(int32_t, int32_t points) {
    // The text also marks a walk in progress: while it exists points add up, and its absence
    // starts a new total. Scores of 10 and 20 show 30; after the flight, a further 10 shows 10.
    if (!m_totalText) {
        m_totalText = std::make_shared<platform::TextField>(200, 80, "", "Elan Book_36", 66, 0xFFFFFF, true);
        m_totalText->setScale(0.5);
        GameView* view = GameView::current();
        Camera* camera = view ? view->camera() : nullptr;
        const double w = camera ? camera->stageWidth() : 1136, h = camera ? camera->stageHeight() : 640;
        // Centred across the stage, with the bottom edge at half its height.
        m_totalText->setPosition(w / 2 - m_totalText->width() / 2, h / 2 - m_totalText->height());
        if (Layers* layers = Layers::current()) layers->uiEffects().addChild(m_totalText);
        m_total = 0;
    }
    m_total += points;
    m_totalText->setText(std::to_string(m_total));
}

void PipesView::disablePipes() {
    for (auto& p : m_pipes) p->disable();
}

void PipesView::enablePipes() {
    for (auto& p : m_pipes) p->enable();
}

void PipesView::animateFinalScore() {
    GameView* view = GameView::current();
    HudView* hud = view && view->gui() ? view->gui()->hudOrNull() : nullptr;
    platform::Point target{0, 0};
    if (hud)
        if (auto score = LayoutParts::find(hud->ui().get(), "topBar.score_label.scoreText_efct"))
            target = score->localToGlobal({0, 0});
    // No pipe scored in this walk: the flight moves nothing.
    if (!m_totalText) return;
    auto text = m_totalText;
    auto& scheduler = platform::Scheduler::i();
    // X and Y get separate tweens so that each can have its own easing. Both share the same delay
    // and duration, so the completion on Y serves for the whole flight.
    scheduler.tween(text, 1)->animate(platform::TweenProperty::X, target.x).setDelay(1);
    scheduler.tween(text, 1, platform::Easing::easeInBack)
        ->animate(platform::TweenProperty::Y, target.y)
        .setDelay(1)
        .onComplete([this, alive = m_alive, text] {
            // alive has to be tested first, since m_totalText is a member of a view that may be
            // gone. The second test drops a flight whose text is no longer the current one.
            if (!*alive || m_totalText != text) return;
            if (ModelManager* model = GameResolver::modelOrNull()) {
                model->scoreManager().addScore(m_total);
                GameView* v = GameView::current();
                if (v && v->gui())
                    if (HudView* h = v->gui()->hudOrNull())
                        h->setScore(static_cast<int32_t>(model->scoreManager().score()));
            }
            m_totalText->removeFromParent();
            // Comes after the total is added to the score: from here on, the next scorePipe makes
            // a new text and sets m_total to zero.
            m_totalText.reset();
            if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("BonusScore");
            enablePipes();
        });
}

} // namespace zarrow
