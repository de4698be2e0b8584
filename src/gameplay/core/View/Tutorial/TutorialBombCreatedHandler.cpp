/*
 * Waits for a bomb-created event and, when the bomb's type matches, stores the companion's side
 * and the bomb's display object in the owner tutorial's variables before firing the trigger.
 */
#include "gameplay/core/View/Tutorial/TutorialBombCreatedHandler.h"

#include "gameplay/core/View/Board/BombCreatedEvent.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/Tutorial/Tutorial.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "gameplay/core/util/Bounds.h"
#include "platform/display/DisplayObject.h"

namespace zarrow {

TutorialBombCreatedHandler::TutorialBombCreatedHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, std::string bombType)
    : TutorialTriggerHandler(manager, std::move(owner), std::move(callback)), m_bombType(std::move(bombType)) {}

void TutorialBombCreatedHandler::registerListeners() {
    listen<TutorialBombCreatedHandler>(BombCreatedEvent::BOMB_CREATED_EVENT, &TutorialBombCreatedHandler::onBombCreated);
}

bool TutorialBombCreatedHandler::onBombCreated(const ViewEvent& event) {
    const auto& e = static_cast<const BombCreatedEvent&>(event);
    // An empty `m_bombType` matches no bomb, not even one whose own type is empty.
    if (manager().displayingTutorial() || m_bombType.empty() || e.bombType() != m_bombType) return false;
    auto tutorial = owner();
    GameView* view = GameView::current();
    // A non-null piece implies a non-null view, which is why `view->camera()` below needs no check
    // of its own.
    Piece* piece = view && view->piecesManager() ? view->piecesManager()->getPiece(e.pieceID()) : nullptr;
    if (tutorial && piece && piece->asset()) {
        double middle = 0;
        if (Camera* camera = view->camera()) {
            const Bounds b = camera->getCurrentBounds();
            // The camera bounds are in grid columns while the asset's x is in pixels, hence the
            // conversion: bounds from 2 to 10 give column 6, and its pixel x is the dividing line.
            // A bomb exactly on it gets "lowerRight".
            middle = BoardTilesManager::getPixelX(0.5 * (b.maxX() + b.minX()));
        }
        // The companion stands on the side away from the bomb.
        tutorial->variables().set(TutorialVariables::POSITION, piece->asset()->x() > middle ? "lowerLeft" : "lowerRight");
        tutorial->variables().setPiece(piece->asset());
    }
    fire();
    return true;
}

} // namespace zarrow
