#pragma once

#include <string>

namespace zarrow::platform {
class LoaderQueue;
}

namespace zarrow {

// The in-level mouse cursors of the web build; the mobile builds (this one) show none, so nothing here runs.
class Cursors {
public:
    static inline const std::string CORVESSA = "corvessaCursor";
    static inline const std::string PAVINA = "pavinaCursor";
    static inline const std::string HAMMER = "hammerCursor";

    // Appends the three cursor pictures on the web build.
    static void QueueAssets(platform::LoaderQueue& queue);
    // Makes the loaded pictures the cursors of their names (web build).
    static void RegisterCursors();
    // Shows a registered cursor (web build).
    static void SetCursor(const std::string& name);
};

} // namespace zarrow
