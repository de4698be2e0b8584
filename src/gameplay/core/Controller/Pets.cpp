#include "gameplay/core/Controller/Pets.h"

#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Controller/View/ICamera.h"
#include "gameplay/core/Controller/View/IModeViews.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/ModelManager.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/display/Scheduler.h"

#include <cmath>

namespace zarrow {

Pets& Pets::current() { return ControllerManager::current().pets(); }

void Pets::init(int32_t goal, int32_t interval) {
    m_goal = goal;
    m_interval = interval;
    if (m_widget) m_widget->enable(goal);
    drawCountdown();
    m_pets.clear();
    m_initialized = true;
}

void Pets::drawCountdown() {
    const double half = m_interval / 2.0;
    // Rounded to the nearest integer, halves upwards.
    const double n = std::floor(platform::RuntimeRandom::i().random() * half + 0.5);
    m_countdown = static_cast<int32_t>(m_remainder + n + half);
    m_remainder = m_interval - m_countdown;
}

bool Pets::shouldSpawn() {
    if (!m_initialized) return false;
    if (--m_countdown > 0) return false;
    if (m_spawned >= m_goal) return false;
    drawCountdown();
    return true;
}

void Pets::petSpawned(BoardPiece& piece) {
    if (!m_initialized) return;
    ++m_spawned;
    piece.setMatches(false);
    piece.setMatchUnlocked(false);
    m_pets.push_back(piece.id());
}

bool Pets::atBottom(const BoardPiece& pet) const {
    const BoardTile* tile = pet.currentTile();
    if (!tile) return false;
    GameBoard& board = ModelManager::current().board();
    for (int32_t y = tile->y() + 1; y < board.boardHeight(); ++y)
        if (board.tile(tile->x(), y)->kind() != TileStateKind::Background) return false;
    return true;
}

bool Pets::checkPieces() {
    if (!m_initialized) return false;
    ModelManager& model = ModelManager::current();
    IGameView* view = IGameView::current();
    ICamera* camera = view ? view->camera() : nullptr;
    bool any = false;
    for (size_t i = 0; i < m_pets.size(); ++i) {
        BoardPiece* pet = model.board().pieceDictionary(m_pets[i]);
        // A pet that left the board some other way is no longer watched.
        if (!pet || !pet->currentTile()) {
            m_pets.erase(m_pets.begin() + static_cast<std::ptrdiff_t>(i));
            --i;
            continue;
        }
        if (camera) camera->checkTriggers(pet->currentTile()->y(), pet->currentTile()->x());
        if (!atBottom(*pet)) continue;
        // The description is taken first: the forced match takes the piece off the board.
        const PieceVO description = pet->createVO();
        pet->setMatches(true);
        pet->setMatchUnlocked(true);
        ForcedMatchResult result = model.forcePieceMatch(pet);
        m_controller.processCommands(result.modelCommands());
        if (view) view->removePet(description);
        m_pets.erase(m_pets.begin() + static_cast<std::ptrdiff_t>(i));
        // The pet that moved into this place is examined in the next pass.
        any = true;
        const int32_t count = ++m_rescued;
        platform::Scheduler::i().delayCall(m_lifetime.guard(std::function<void()>([this, count] {
            if (m_widget) m_widget->petRescued(count);
        })), 2);
        if (m_rescued == m_goal) m_controller.finishGame();
    }
    return any;
}

void Pets::freeObject_() {
    if (m_widget) m_widget->endGame();
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("ObjectFree");
}

void Pets::displayEndGame_() {
    if (IGameView* view = IGameView::current())
        view->informPetLocation(static_cast<int32_t>(widgetX()), static_cast<int32_t>(widgetY()));
    setWidget(nullptr);
}

void Pets::remember() {
    if (!m_widget) return;
    m_lastX = m_widget->x();
    m_lastY = m_widget->y();
}

void Pets::setWidget(IExtraModeWidget* widget) {
    remember();
    m_widget = widget;
}

double Pets::widgetX() {
    remember();
    return m_lastX;
}

double Pets::widgetY() {
    remember();
    return m_lastY;
}

} // namespace zarrow
