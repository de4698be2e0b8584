/*
 * Ties each animation to its batch from construction until it finishes, is unblocked early or is
 * destroyed, and leaves the batch only once. update() steps an animation without a batch freely
 * and holds back one whose batch is not at the head.
 */
#include "gameplay/core/View/Board/Animation.h"

#include "gameplay/core/View/Board/AnimationBatch.h"

#include <stdexcept>

namespace zarrow {

Animation::Animation(Piece* piece, int32_t batchType)
    : m_piece(piece), m_batch(AnimationBatch::registerAnimation(this, batchType)) {}

Animation::~Animation() {
    // An animation dropped before it finished (its view went with the level) must not stay in the queue.
    if (m_batch && !m_unregistered) m_batch->unregister(this);
}

bool Animation::update() {
    if (!m_batch) return updateImpl();
    if (m_batch == AnimationBatch::current()) {
        if (!updateImpl()) {
            unblockFurtherAnimations();
            return false;
        }
        return true;
    }
    return true;
}

void Animation::unblockFurtherAnimations() {
    if (m_unregistered || !m_batch) return;
    m_unregistered = true;
    AnimationBatch* batch = m_batch;
    // Cleared before unregistering, as the batch may be dropped there. An animation unblocked
    // midway then steps freely on later updates.
    m_batch = nullptr;
    batch->unregister(this);
}

std::string Animation::toString() const { return std::string("[object ") + className() + "]"; }

bool Animation::updateImpl() { throw std::logic_error(toString() + " must overide the update method"); }

} // namespace zarrow
