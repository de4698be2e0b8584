// Emitter descriptions from layout packs: any bytes give a particle configuration or a ResourceError; a system made
// from an accepted one runs a few steps.
#include "platform/display/Bitmap.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/ResourceError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace zarrow::platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto texture = Texture::fromBitmap(Bitmap(8, 8));
    try {
        ParticleConfig config =
            ParticleConfig::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.pex");
        ParticleSystem system(config, texture);
        system.start(1);
        for (int i = 0; i < 4; ++i) system.advanceTime(0.25);
    } catch (const ResourceError&) {
    }
    return 0;
}
