#include "gameplay/core/Model/ChestsManager.h"

namespace zarrow {

void ChestsManager::init(int32_t level, std::function<void()> done) {
    m_level = level;
    if (done) done();
}

} // namespace zarrow
