#pragma once

#include "gameplay/core/View/Board/AnimationBatch.h"

#include <deque>
#include <memory>

namespace zarrow {

// The level view's first-in-first-out queue of animation batches; the front is the head.
class BatchManager {
public:
    // The running level view's queue, or null when no level view exists.
    static BatchManager* current();

    const std::deque<std::unique_ptr<AnimationBatch>>& batches() const { return m_batches; }
    AnimationBatch* head() const { return m_batches.empty() ? nullptr : m_batches.front().get(); }
    // The tail batch when it has the type, else a new one at the tail; then the animation joins it.
    AnimationBatch* add(Animation* animation, int32_t type);
    // Drops an emptied batch from the queue.
    void drop(AnimationBatch* batch);

private:
    std::deque<std::unique_ptr<AnimationBatch>> m_batches;
};

} // namespace zarrow
