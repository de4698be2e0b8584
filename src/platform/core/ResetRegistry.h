#pragma once

#include <functional>
#include <string>

namespace zarrow::platform {

// The one list of everything process-wide that a test may change: singletons, installed slots, counters and caches.
// Each owner registers how to bring its state back to the start, once, from its own source file; tests call
// resetAll() between cases so that no case depends on what an earlier one left behind.
//
// Resets run by phase (lower first), then in registration order. Phases exist for the few owners whose reset
// reaches others: what holds game objects (the central singleton, a running level) resets before the registries and
// slots those objects still use while they are torn down.
class ResetRegistry {
public:
    enum Phase : int {
        GAME = 0,      // owners of live game objects (central singleton, levels, screens)
        SERVICES = 10, // game-side registries and service slots
        PLATFORM = 20, // the platform's slots (clock, files, settings, audio, HTTP)
    };

    // Registers `reset` under `name` (shown when a reset throws). Returns true so that a source file can register
    // from a static initialiser: `const bool registered = ResetRegistry::add(...)`.
    static bool add(std::string name, std::function<void()> reset, int phase = SERVICES);

    // Runs every registered reset. A throwing reset is a fault of the program: resetAll throws std::logic_error
    // naming it after running the others.
    static void resetAll();

    // How many resets are registered (for diagnostics).
    static size_t size();
};

} // namespace zarrow::platform
