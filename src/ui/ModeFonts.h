#pragma once

namespace zarrow::platform {
class LoaderQueue;
}

namespace zarrow {

// The bitmap fonts every mode loads with its assets: "FontsFnt" (the description) and "FontsTx" (its picture).
class ModeFonts {
public:
    static void queue(platform::LoaderQueue& queue);
    // Registers every font of the loaded pair; text falls back to the system face when they cannot be.
    static void registerLoaded();
};

} // namespace zarrow
