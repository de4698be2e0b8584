/*
 * Builds a fresh ready-go animation on each call, so two callers don't share one animation's
 * state.
 */
#include "gameplay/core/View/InitializationAnimationsResolver.h"

#include "gameplay/core/View/ReadyGoAnimation.h"

namespace zarrow {

std::vector<std::shared_ptr<InitializationAnimation>> InitializationAnimationsResolver::getInitialAnimations() {
    return {std::make_shared<ReadyGoAnimation>()};
}

} // namespace zarrow
