// Layout descriptors come from downloaded content: reading and building one must end in a LayoutError (or the
// display engine's ResourceError for a bad emitter description), never in a crash.
#include "platform/display/ResourceError.h"
#include "uiparser/ClipParser.h"
#include "uiparser/LayoutDescriptor.h"
#include "uiparser/LayoutError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    try {
        platform::ObjectValue descriptor = LayoutDescriptor::read({data, size}, "fuzz");
        const platform::ObjectValue* particles = nullptr;
        if (auto it = descriptor.find("particles"); it != descriptor.end()) particles = &*it;
        platform::ObjectValue& pos = descriptor["pos"];
        if (LayoutDescriptor::isPack(descriptor)) {
            for (auto& [symbol, node] : pos.items()) {
                if (auto tree = ClipParser::parseFromObject(node, nullptr, particles)) tree->dispose();
            }
        } else if (auto tree = ClipParser::parseFromObject(pos, nullptr, particles)) {
            tree->dispose();
        }
    } catch (const LayoutError&) {
    } catch (const platform::ResourceError&) {
    }
    return 0;
}
