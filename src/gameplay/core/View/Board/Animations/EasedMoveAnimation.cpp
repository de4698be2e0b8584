/*
 * Hands a piece's move to a scheduler tween instead of stepping it here. The first update creates
 * the tween; later ones only read the shared m_active flag, which the tween's update callback
 * clears.
 */
#include "gameplay/core/View/Board/Animations/EasedMoveAnimation.h"

#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"

namespace zarrow {

EasedMoveAnimation::EasedMoveAnimation(Piece* piece, int32_t batchType, double, double, double toX, double toY,
                                       double duration, double completion, platform::Easing::Function easing)
    : Animation(piece, batchType), m_endX(static_cast<int32_t>(BoardTilesManager::getPixelX(toX))),
      m_endY(static_cast<int32_t>(BoardTilesManager::getPixelY(toY))), m_duration(duration), m_completion(completion),
      m_easing(easing) {}

EasedMoveAnimation::~EasedMoveAnimation() {
    // The display object goes back to the pool when its view is finished: the tween must not move it for its next
    // owner.
    if (m_tween) platform::Scheduler::i().remove(m_tween.get());
}

bool EasedMoveAnimation::updateImpl() {
    if (m_started) return *m_active;
    m_started = true;
    Piece* p = piece();
    if (!p || !p->asset()) return *m_active = false;
    if (m_duration <= 0) {
        // Without a duration the piece jumps to its cell; this step still reports true and the
        // next one ends the animation.
        p->move(m_endX, m_endY);
        *m_active = false;
        return true;
    }
    m_tween = std::make_shared<platform::Tween>(p->asset(), m_duration, m_easing);
    m_tween->moveTo(m_endX, m_endY);
    // The tween stores this callback, so a strong pointer to itself would keep it alive in a
    // cycle. With a duration of 0.5 and a completion of 0.8, the flag turns false once 0.4 s have
    // run.
    m_tween->onUpdate([tween = std::weak_ptr(m_tween), active = std::weak_ptr(m_active), completion = m_completion] {
        auto t = tween.lock();
        auto a = active.lock();
        if (t && a) *a = t->currentTime() / t->totalTime() < completion;
    });
    platform::Scheduler::i().add(m_tween);
    return true;
}

} // namespace zarrow
