#include "gameplay/core/Model/GameResolver.h"
#include "platform/core/ResetRegistry.h"

#include "gameplay/core/Model/Commands/SwapCommand.h"

#include <stdexcept>

namespace zarrow {

ModelManager& GameResolver::model() {
    if (!s_model) throw std::logic_error("GameResolver: no level is running");
    return *s_model;
}

void GameResolver::registerLevel(ModelManager* model, ILevelController* controller, ILevelView* view) {
    s_model = model;
    s_controller = controller;
    s_view = view;
}

void GameResolver::clear() {
    registerLevel(nullptr, nullptr, nullptr);
    s_flow = nullptr;
}

} // namespace zarrow

namespace {
// No level runs at the start, no swap is under way and no model has had debug snapshots.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Running level",
    [] {
        zarrow::GameResolver::clear();
        zarrow::SwapCommand::resetCurrentSwap();
        zarrow::ModelCommand::resetSnapshotsSwitchedOn();
    });
} // namespace
