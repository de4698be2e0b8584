// The shop's offers as the server sends them: read whole and checked, or refused with a named field.
#include "logic/concrete/pio/handlers/GetShopItemsHandler.h"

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
        const GetShopItemsHandler::Reply reply = GetShopItemsHandler::read(message);
        if (!reply.offers.is_array() || reply.offers.size() > GetShopItemsHandler::MAX_OFFERS) std::abort();
        for (const auto& offer : reply.offers)
            if (offer.size() != 10 || !offer["boosters"].is_array() || !offer["items"].is_array()) std::abort();
    } catch (const platform::MessageFormatError&) {
    }
    return 0;
}
