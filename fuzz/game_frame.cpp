// Decoding a room frame from the network: any input either raises MessageFormatError or decodes to a message whose
// encoding is stable (a whole real becomes an integer on the first trip, and stays one).
#include "platform/backend/GameMessage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow::platform;
    try {
        const GameMessage message = decodeFrame(std::span<const uint8_t>(data, size), "fuzz");
        const std::vector<uint8_t> once = encodeFrame(message);
        if (encodeFrame(decodeFrame(once)) != once) std::abort();
    } catch (const MessageFormatError&) {
    }
    return 0;
}
