// Decoding a room frame from the network: any input either decodes to a message that encodes back to the same
// message, or raises MessageFormatError.
#include "platform/backend/GameMessage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow::platform;
    try {
        const GameMessage message = decodeFrame(std::span<const uint8_t>(data, size), "fuzz");
        if (!(decodeFrame(encodeFrame(message)) == message)) std::abort();
    } catch (const MessageFormatError&) {
    }
    return 0;
}
