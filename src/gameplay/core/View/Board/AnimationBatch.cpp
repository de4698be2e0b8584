/*
 * Keeps the animations that must finish before the queue can move past this batch. Registration
 * goes through the current BatchManager, and a null result tells the animation to run without
 * waiting.
 */
#include "gameplay/core/View/Board/AnimationBatch.h"

#include "gameplay/core/View/Board/Animation.h"
#include "gameplay/core/View/Board/BatchManager.h"

#include <algorithm>
#include <stdexcept>

namespace zarrow {

AnimationBatch* AnimationBatch::current() {
    BatchManager* manager = BatchManager::current();
    return manager ? manager->head() : nullptr;
}

AnimationBatch* AnimationBatch::registerAnimation(Animation* animation, int32_t type) {
    if (type == CONCURRENT) return nullptr;
    BatchManager* manager = BatchManager::current();
    // Without a level view there is no queue: the animation runs free.
    return manager ? manager->add(animation, type) : nullptr;
}

std::string AnimationBatch::name() const {
    switch (m_type) {
    case CONCURRENT: return "C";
    case MATCH: return "M";
    case PIECE_FALL: return "F";
    case POWERUP: return "P";
    case SPECIAL: return "S";
    // An unlisted type keeps its number, so type 7 reads "U7".
    default: return "U" + std::to_string(m_type);
    }
}

void AnimationBatch::unregister(Animation* animation) {
    auto found = std::find(m_animations.begin(), m_animations.end(), animation);
    // Leaving twice is an error here; Animation guards against it with its own flag.
    if (found == m_animations.end())
        throw std::logic_error("Animation " + animation->toString() + " not present in batch of type " +
                               std::to_string(m_type));
    m_animations.erase(found);
    // Dropping comes last because the batch may not outlive it, so no member is touched
    // afterwards.
    if (m_animations.empty()) m_manager->drop(this);
}

} // namespace zarrow
