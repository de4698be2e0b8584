// The player's message box as the server lists it: every entry read whole, or the reply refused.
#include "logic/concrete/pio/messages/PIOMessagesHandler.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    platform::GameMessage message;
    try {
        message = platform::decodeFrame(std::span<const uint8_t>(data, size), "fuzz");
    } catch (const platform::MessageFormatError&) {
        return 0;
    }
    try {
        const std::vector<MessageVO> entries = PIOMessagesHandler::readMessages(message);
        if (entries.size() * 5 + 1 != message.size()) std::abort();
        for (const MessageVO& entry : entries)
            if (!entry.to().empty()) std::abort();
    } catch (const platform::MessageFormatError&) {
    }
    return 0;
}
