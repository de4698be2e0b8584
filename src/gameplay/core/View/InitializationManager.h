#pragma once

#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/InitializationAnimation.h"

#include <deque>
#include <memory>
#include <vector>

namespace zarrow {

// The level-start sequencer: the end of the board intro starts the HUD intro; initAnimation then steps the queue of
// start animations on the frame clock, one step every FACTOR_24 seconds, until it is empty.
class InitializationManager {
public:
    explicit InitializationManager(std::vector<std::shared_ptr<InitializationAnimation>> animations);
    ~InitializationManager();

    void initAnimation();
    void updateAnimations();
    size_t queued() const { return m_queue.size(); }

private:
    std::deque<std::shared_ptr<InitializationAnimation>> m_queue;
    std::vector<std::shared_ptr<InitializationAnimation>> m_started;
    EventHub::Handle m_introduced;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zarrow
