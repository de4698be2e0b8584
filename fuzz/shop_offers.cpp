// The shop's offers as the server sends them: read whole into the offers record and checked, or refused with a
// named field; every offer becomes one object of its ten keys.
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
        const GetShopItemsHandler::Offers shop = GetShopItemsHandler::read(message);
        if (!shop.offers.is_array() || shop.offers.size() > protocol::MAX_OFFERS) std::abort();
        for (const auto& offer : shop.offers)
            if (offer.size() != 10 || !offer["boosters"].is_array() || !offer["items"].is_array() ||
                offer["boosters"].size() > protocol::MAX_PARTS || offer["items"].size() > protocol::MAX_PARTS)
                std::abort();
    } catch (const platform::MessageFormatError&) {
    }
    return 0;
}
