/*
 * Plays the book clip over a bomb's cell and sends rays from it to the listed pieces. The
 * constructor borrows a clip from the shared assets and puts the waits on the pieces; after that
 * everything happens in update, which returns true while the effect still runs. The first update
 * places the clip on the effects layer, a later one creates the rays, and the rays are then
 * stepped from here until none is left. The clip goes back to the assets exactly once, either at
 * the end of update or in the destructor.
 */
#include "gameplay/core/View/Board/Decorations/BookBoosterDecoration.h"

#include "foundation/Time.h"
#include "gameplay/core/View/Board/Decorations/BookBoosterDecorationAssets.h"
#include "gameplay/core/View/Board/Decorations/BookBoosterRayDecoration.h"
#include "gameplay/core/View/Board/Decorations/BoosterHolds.h"
#include "gameplay/core/View/Board/Decorations/DecorationsManager.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "platform/display/Container.h"
#include "uiparser/FrameSprite.h"

#include <algorithm>

namespace zarrow {

namespace {

// Null also when the assets exist but are not ready, so callers need only one check.
BookBoosterDecorationAssets* assets() {
    DecorationsManager* decorations = DecorationsManager::current();
    BookBoosterDecorationAssets* a = decorations ? decorations->bookBoosterDecorationAssets() : nullptr;
    return a && a->ready() ? a : nullptr;
}

} // namespace

BookBoosterDecoration::BookBoosterDecoration(std::vector<int32_t> pieceIds, std::vector<int32_t> tileIds, int32_t x,
                                             int32_t y)
    : m_pieceIds(std::move(pieceIds)), m_bookX(x), m_bookY(y) {
    BookBoosterDecorationAssets* a = assets();
    if (a) m_machineAnimation = std::dynamic_pointer_cast<FrameSprite>(a->getMachineAnimation());
    // Without the book no ray comes, so nothing may wait for one.
    if (!m_machineAnimation) return;
    m_machineAnimation->setLoop(false);
    holdForRays(m_pieceIds, tileIds);
}

// Covers an effect dropped before its end; after a normal end the pointer is already null and
// nothing is returned twice.
BookBoosterDecoration::~BookBoosterDecoration() {
    if (!m_machineAnimation) return;
    m_machineAnimation->removeFromParent();
    if (BookBoosterDecorationAssets* a = assets()) a->returnMachineAnimation(m_machineAnimation);
}

bool BookBoosterDecoration::update() {
    if (!m_machineAnimation) return false;
    FrameSprite& book = *m_machineAnimation;
    // Full opacity is reached after 0.25 of elapsed time: a step of 0.05 adds 0.2. On the first
    // call the block below sets alpha back to 0, so the fade starts there.
    book.setAlpha(std::min(1.0, book.alpha() + 4 * Time::i().elapsedTime()));
    if (!m_machineAdded) {
        m_machineAdded = true;
        book.setAlpha(0);
        // A centred pivot puts the middle of the book on the given point. The rays read this pivot
        // and position to find their emitters, so both must be set before any ray is created.
        book.setPivotX(book.width() / 2);
        book.setPivotY(book.height() / 2);
        book.setPosition(m_bookX, m_bookY);
        book.gotoAndPlay(1);
        if (Layers* layers = Layers::current()) layers->effects().addChild(m_machineAnimation);
    }
    // A book shorter than its rays' cue still sends them at its end, so no piece waits for good.
    if (!m_raysAdded && (book.currentFrame() > 45 || book.currentFrame() >= book.totalFrames())) {
        // Set before the lookups, so the rays are created in one pass only. A piece that has no
        // view by now gets no ray.
        m_raysAdded = true;
        if (PiecesManager* pieces = PiecesManager::current())
            if (BookBoosterDecorationAssets* a = assets())
                for (int32_t id : m_pieceIds)
                    if (Piece* piece = pieces->getPiece(id))
                        m_rays.push_back(std::make_unique<BookBoosterRayDecoration>(*piece, book, *a));
    }
    // The index stays put after an erase, because the next ray has moved into that slot.
    for (size_t i = 0; i < m_rays.size();) {
        if (m_rays[i]->update())
            ++i;
        else
            m_rays.erase(m_rays.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (book.currentFrame() >= book.totalFrames() - 1 && m_rays.empty()) {
        book.removeFromParent();
        if (BookBoosterDecorationAssets* a = assets()) a->returnMachineAnimation(m_machineAnimation);
        // Dropping the pointer marks the effect as over: later updates return false at once and
        // the destructor leaves the clip alone.
        m_machineAnimation.reset();
        return false;
    }
    return true;
}

} // namespace zarrow
