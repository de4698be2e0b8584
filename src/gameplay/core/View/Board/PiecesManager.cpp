/*
 * Creates the piece views, steps them each frame and answers the controller's questions about them
 * by id. m_byId owns the views, while m_pieces holds plain pointers to those still being updated.
 * A finished view leaves only m_pieces, so lookups by id keep finding it.
 */
#include "gameplay/core/View/Board/PiecesManager.h"

#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PieceScoreDisplayManager.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/util/PieceVO.h"

namespace zarrow {

PiecesManager::PiecesManager() : m_scoreDisplayManager(std::make_unique<PieceScoreDisplayManager>()) {}
// Defaulted here, where Piece and PieceScoreDisplayManager are complete types, as deleting through
// their unique_ptr members requires.
PiecesManager::~PiecesManager() = default;

PiecesManager* PiecesManager::current() {
    GameView* view = GameView::current();
    return view ? view->piecesManager() : nullptr;
}

void PiecesManager::init(const std::vector<PieceVO>& pieces) {
    for (const PieceVO& vo : pieces) {
        auto piece = std::make_unique<Piece>(vo);
        piece->setAlpha(0);
        addPiece(std::move(piece));
    }
}

Piece* PiecesManager::addPiece(std::unique_ptr<Piece> piece) {
    Piece* view = piece.get();
    m_pieces.push_back(view);
    // Ids must be unique among live views: storing a second view under the same id frees the
    // first, while m_pieces would still point at it.
    m_byId[view->id()] = std::move(piece);
    return view;
}

Piece* PiecesManager::getPiece(int32_t id) const {
    auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second.get();
}

bool PiecesManager::allPiecesStatic() const {
    for (const Piece* p : m_pieces)
        if (p->hasAnimations()) return false;
    return true;
}

bool PiecesManager::noPieceAnimated() const {
    for (const Piece* p : m_pieces)
        if (p->hasAnyAnimation()) return false;
    return true;
}

void PiecesManager::update() {
    // By index: a step may add views, and removing one must not skip the next.
    for (size_t i = 0; i < m_pieces.size();) {
        Piece* piece = m_pieces[i];
        if (!piece->update()) {
            // Gives up only the display object. The Piece itself stays in m_byId, so pointers from
            // getPiece remain valid.
            piece->destroyAsset();
            m_pieces.erase(m_pieces.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    m_scoreDisplayManager->update();
}

bool PiecesManager::hasPiece(int32_t pieceId) { return getPiece(pieceId) != nullptr; }

// An unknown id counts as not blocked, and blockingAnimation likewise answers it with an empty
// string.
bool PiecesManager::isBlocked(int32_t pieceId) {
    const Piece* piece = getPiece(pieceId);
    return piece && piece->hasAnimations();
}

std::string PiecesManager::blockingAnimation(int32_t pieceId) {
    const Piece* piece = getPiece(pieceId);
    const Animation* head = piece ? piece->getCurrentBlockingAnimation() : nullptr;
    return head ? head->toString() : std::string();
}

void PiecesManager::addPiece(const PieceVO& vo) {
    auto piece = std::make_unique<Piece>(vo);
    piece->setAlpha(1);
    addPiece(std::move(piece));
}

} // namespace zarrow
