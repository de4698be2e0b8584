/*
 * Shows the remaining moves and reacts when the count drops low. Each setMoves call with a new
 * count refreshes the thresholds from the lose condition, rewrites the label, restarts the flash
 * effect and checks whether the tense music is due. Layout parts are looked up once in the
 * constructor, and a part that is absent is skipped. After hide(), setMoves does nothing.
 */
#include "gameplay/core/View/UI/HUD/MovesWidget.h"

#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelGameMode.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/TextField.h"
#include "progress/GameMode.h"
#include "uiparser/FrameSprite.h"

namespace zarrow {

namespace {
// A white number becomes pure red.
std::shared_ptr<platform::ColorMatrixFilter> warningFilter() {
    // For white, red comes to -255 + 255 + 255 + 255 = 510, which is cut to 255, while green and
    // blue come to -255 + 255 = 0.
    return std::make_shared<platform::ColorMatrixFilter>(platform::ColorMatrixFilter::Values{
        -1, 1, 1, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0});
}
} // namespace

MovesWidget::MovesWidget(platform::Container& root) {
    m_container = LayoutParts::find(&root, "topBar.movesLeft");
    m_text = LayoutParts::find(&root, "topBar.movesLeft.movesAmount_label.movesText_efct");
    m_effect = LayoutParts::findAs<FrameSprite>(&root, "topBar.movesLeft.movesLeft_effect");
    if (m_effect) {
        m_effect->stop();
        m_effect->setVisible(false);
        // The raw pointer is deliberate in effect: a shared one, held by a listener on the same
        // sprite, would form a cycle and keep the sprite alive.
        m_effectDone = m_effect->addEventListener(platform::DisplayEvent::COMPLETE, [effect = m_effect.get()](platform::Event&) {
            effect->setVisible(false);
            effect->setCurrentFrame(1);
        });
    }
}

MovesWidget::~MovesWidget() { dispose(); }

void MovesWidget::hide() {
    m_disabled = true;
    if (m_container) m_container->setVisible(false);
}

void MovesWidget::setMoves(int32_t moves, bool warning) {
    // A repeated count stops here, so the flash does not replay for it.
    if (m_disabled || moves == m_moves) return;
    m_moves = moves;
    if (LoseCondition* condition = ControllerManager::currentOrNull() ? ControllerManager::current().loseCondition() : nullptr) {
        m_movesWarning = condition->getWarning();
        m_movesLimit = condition->getLimit();
    }
    if (auto* text = dynamic_cast<platform::TextField*>(m_text.get())) {
        text->setText(std::to_string(moves));
        // The filter is replaced only when the warning flips, so a new one is not built for each
        // move.
        if (warning != m_highlighted) text->setFilter(warning ? warningFilter() : nullptr);
    }
    m_highlighted = warning;
    if (m_effect) {
        m_effect->setVisible(true);
        m_effect->setLoop(false);
        m_effect->gotoAndPlay(1);
    }
    if (!m_tense && moves <= m_movesWarning) {
        ModelManager* model = GameResolver::modelOrNull();
        // With no model the level counts as one without a score mode, and the music may start.
        if (!model || model->gameMode().mode() != GameMode::SCORE) {
            m_tense = true;
            if (SfxMgr* sfx = SfxMgr::i()) sfx->crossfadeMusic("TenseMusic");
        }
    }
}

void MovesWidget::dispose() {
    if (m_effect && m_effectDone) m_effect->removeEventListener(platform::DisplayEvent::COMPLETE, m_effectDone);
    m_effectDone = {};
    m_effect.reset();
    m_text.reset();
    m_container.reset();
}

} // namespace zarrow
