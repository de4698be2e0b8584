#pragma once

#include "gameplay/core/View/InitializationAnimation.h"

#include <memory>
#include <vector>

namespace zarrow {

// The level's start animations: ready-go alone.
class InitializationAnimationsResolver {
public:
    static std::vector<std::shared_ptr<InitializationAnimation>> getInitialAnimations();
};

} // namespace zarrow
