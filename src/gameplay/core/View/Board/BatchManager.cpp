/*
 * Groups consecutive animations of one type into batches and keeps them in the order of arrival.
 */
#include "gameplay/core/View/Board/BatchManager.h"

#include "gameplay/core/View/GameView.h"

#include <algorithm>

namespace zarrow {

BatchManager* BatchManager::current() {
    GameView* view = GameView::current();
    return view ? &view->batchManager() : nullptr;
}

// Only the tail is compared: types 1, 1, 2, 1 make three batches, not two.
AnimationBatch* BatchManager::add(Animation* animation, int32_t type) {
    if (m_batches.empty() || m_batches.back()->type() != type) m_batches.push_back(std::make_unique<AnimationBatch>(*this, type));
    AnimationBatch* tail = m_batches.back().get();
    tail->m_animations.push_back(animation);
    return tail;
}

// Erasing destroys the batch, so pointers to it end here; an unknown batch is ignored.
void BatchManager::drop(AnimationBatch* batch) {
    auto found = std::find_if(m_batches.begin(), m_batches.end(), [&](const auto& b) { return b.get() == batch; });
    if (found != m_batches.end()) m_batches.erase(found);
}

} // namespace zarrow
