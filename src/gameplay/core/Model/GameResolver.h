#pragma once

namespace zarrow {

class ILevelController;
class ILevelView;
class IMagicFlow;
class ModelManager;

// Static access to the running level's model, controller and view. The running level registers them when it is made
// and clears them when it ends; only one level runs at a time.
class GameResolver {
public:
    // The running level's model; throws std::logic_error when no level runs.
    static ModelManager& model();
    static ModelManager* modelOrNull() { return s_model; }
    // Null while the level runs without a controller or view (set-up, tools, tests of the model alone).
    static ILevelController* controller() { return s_controller; }
    static ILevelView* view() { return s_view; }
    // The level's magic flow; null when the level has none registered.
    static IMagicFlow* flow() { return s_flow; }
    static void setFlow(IMagicFlow* flow) { s_flow = flow; }

    static void registerLevel(ModelManager* model, ILevelController* controller, ILevelView* view);
    static void clear();

private:
    static inline ModelManager* s_model = nullptr;
    static inline ILevelController* s_controller = nullptr;
    static inline ILevelView* s_view = nullptr;
    static inline IMagicFlow* s_flow = nullptr;
};

} // namespace zarrow
