#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow {

class Animation;
class BatchManager;

// One typed batch of the level view's animation queue: the animations registered in it, in order (not owned).
class AnimationBatch {
public:
    static constexpr int32_t CONCURRENT = 0;
    static constexpr int32_t MATCH = 1;
    static constexpr int32_t PIECE_FALL = 2;
    static constexpr int32_t POWERUP = 3;
    static constexpr int32_t SPECIAL = 4;

    AnimationBatch(BatchManager& manager, int32_t type) : m_manager(&manager), m_type(type) {}

    // The head batch of the running level view's queue, or null when the queue is empty.
    static AnimationBatch* current();
    // Registers the animation at the tail of the queue (a new batch when the tail has another type); null for
    // CONCURRENT, which joins no batch.
    static AnimationBatch* registerAnimation(Animation* animation, int32_t type);

    int32_t type() const { return m_type; }
    // "C", "M", "F", "P", "S", or "U" and the number.
    std::string name() const;
    const std::vector<Animation*>& animations() const { return m_animations; }

    // Removes the animation; the batch leaves the queue when it is empty. Throws std::logic_error when the
    // animation is not in the batch.
    void unregister(Animation* animation);

private:
    friend class BatchManager;
    BatchManager* m_manager;
    int32_t m_type;
    std::vector<Animation*> m_animations;
};

} // namespace zarrow
