/*
 * Queues the animations of a matched piece on its view, which is looked up by piece id; without a
 * view nothing is queued. The removing and merging methods end by marking the view for removal,
 * while the conversions share convert() and keep the view with new art. Everything here is created
 * as CONCURRENT, so these animations hold no place in the batch queue and do not wait for its
 * head.
 */
#include "gameplay/core/View/Board/Actions/MatchPiece.h"

#include "gameplay/core/Model/AchivementsManager.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/Animations/CreateBoosterAnimation.h"
#include "gameplay/core/View/Board/Animations/EasedMoveAnimation.h"
#include "gameplay/core/View/Board/Animations/LineBombWindupAnimation.h"
#include "gameplay/core/View/Board/Animations/PetFly.h"
#include "gameplay/core/View/Board/Animations/PieceIdle.h"
#include "gameplay/core/View/Board/Animations/PieceMatch.h"
#include "gameplay/core/View/Board/Animations/StandardBombFuseAndQueueExplosionAnimation.h"
#include "gameplay/core/View/Board/Animations/SwapAssetAnimation.h"
#include "gameplay/core/View/Board/Animations/YieldMatchAnimation.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/util/PieceVO.h"
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace zarrow {

namespace {

constexpr int32_t C = AnimationBatch::CONCURRENT;
constexpr int32_t WINDUP_START = 14;
constexpr int32_t WINDUP_END = 22;

Piece* viewOf(const PieceVO& vo) {
    PiecesManager* pieces = PiecesManager::current();
    return pieces ? pieces->getPiece(vo.pieceID()) : nullptr;
}

// True only for an object whose "blown" entry is the boolean true. A missing entry, or a number
// such as 1, counts as false, and the type test comes before get<bool>() so that only a boolean is
// read as one.
bool blown(const PieceVO& vo) {
    const PieceVO::ExtraData& extra = vo.extraData();
    if (!extra || !extra->is_object() || !extra->contains("blown")) return false;
    const platform::ObjectValue& v = (*extra)["blown"];
    return v.is_boolean() && v.get<bool>();
}

// The shared steps of the three conversions: cross-fade to the bomb's art, the transform effect, the yield and one
// idle frame; the bomb's arming comes after, alongside.
void convert(Piece& p, const PieceVO& vo, std::shared_ptr<platform::DisplayObject> art, const std::string& bombType) {
    // The touch flag and the rewind below must be set before art is moved into the swap animation,
    // because the pointer is empty from then on.
    art->setTouchable(false);
    // A clip from the pool starts over.
    if (auto* clip = dynamic_cast<platform::MovieClip*>(art.get())) {
        clip->stop();
        clip->setCurrentFrame(0);
    }
    p.addBlockingAnimation(
        std::make_unique<SwapAssetAnimation>(&p, C, std::move(art), MatchPiece::CONVERSION_FADE, MatchPiece::CONVERSION_FADE));
    // Queued as concurrent so that the effect plays alongside the cross-fade instead of after it.
    p.addConcurrentAnimation(
        std::make_unique<CreateBoosterAnimation>(&p, C, vo.xPosition(), vo.yPosition(), bombType));
    p.addBlockingAnimation(std::make_unique<YieldMatchAnimation>(&p, C));
    p.addBlockingAnimation(std::make_unique<PieceIdle>(&p, C));
}

} // namespace

void MatchPiece::removePiece(const PieceVO& vo) {
    Piece* p = viewOf(vo);
    if (!p) return;
    // The effect is built first but queued behind the yield, so it plays second.
    auto effect = std::make_unique<PieceMatch>(p, blown(vo), C, &vo, completion());
    p->addBlockingAnimation(std::make_unique<YieldMatchAnimation>(p, C));
    p->addBlockingAnimation(std::move(effect));
    p->markForRemoval();
}

void MatchPiece::removePet(const PieceVO& vo) {
    Piece* p = viewOf(vo);
    if (!p) return;
    // The counter rises as soon as the flight is queued, not when it ends, and only for a pet that
    // has a view. Without a model or counters the pet still flies off.
    if (ModelManager* model = GameResolver::modelOrNull())
        if (AchivementsManager* counters = model->achivementsManager())
            counters->setData(AchivementsManager::LEVEL_DATA_CLEARCAGES,
                              counters->getData(AchivementsManager::LEVEL_DATA_CLEARCAGES) + 1);
    p->addBlockingAnimation(std::make_unique<YieldMatchAnimation>(p, C));
    p->addBlockingAnimation(std::make_unique<PetFly>(p, C));
    p->markForRemoval();
}

void MatchPiece::mergePiece(const PieceVO& vo, const GridPoint& destination) {
    const double d = matchDuration();
    // The match duration is the time per cell along the longer axis, so a diagonal does not add
    // both. With 0.25, going from (2, 3) to (4, 4) gives max(0.5, 0.25) = 0.5; a piece already at
    // the destination gets 0.
    const double duration = std::max(std::abs(d * (vo.xPosition() - destination.x)), std::abs(d * (vo.yPosition() - destination.y)));
    Piece* p = viewOf(vo);
    if (!p) return;
    p->addBlockingAnimation(std::make_unique<YieldMatchAnimation>(p, C));
    // The yield comes first, so the piece starts towards the destination only once that has
    // finished.
    p->addBlockingAnimation(std::make_unique<EasedMoveAnimation>(p, C, vo.xPosition(), vo.yPosition(), destination.x,
                                                                 destination.y, duration, completion(),
                                                                 platform::Easing::easeIn));
    p->markForRemoval();
}

void MatchPiece::convertTo4Powerup(const PieceVO& vo) {
    Piece* p = viewOf(vo);
    if (!p) return;
    // The manager is used without a check because viewOf() can return a view only when there is a
    // current manager. The same holds in the other two conversions.
    convert(*p, vo, PiecesManager::current()->assets().getBombAsset("bomb", p->pieceColor()), "bomb");
    // The fuse is added as concurrent, so it does not hold up what is queued on the piece later.
    p->addConcurrentAnimation(std::make_unique<StandardBombFuseAndQueueExplosionAnimation>(p, C));
}

void MatchPiece::convertTo5Powerup(const PieceVO& vo) {
    Piece* p = viewOf(vo);
    if (!p) return;
    convert(*p, vo, PiecesManager::current()->assets().getLineBombAsset("lineBomb", p->pieceColor()), "lineBomb");
    p->addConcurrentAnimation(std::make_unique<LineBombWindupAnimation>(p, C, WINDUP_START, WINDUP_END));
}

// Unlike the other two conversions, this one adds no arming animation after the shared steps.
void MatchPiece::convertToPavinaMatch(const PieceVO& vo) {
    Piece* p = viewOf(vo);
    if (!p) return;
    convert(*p, vo, PiecesManager::current()->assets().getPavinaMatchAsset("tBomb", p->pieceColor()), "tBomb");
}

} // namespace zarrow
