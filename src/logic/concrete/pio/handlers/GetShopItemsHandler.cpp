#include "logic/concrete/pio/handlers/GetShopItemsHandler.h"

namespace zarrow {

using platform::MessageReader;
using platform::ObjectValue;

GetShopItemsHandler::Reply GetShopItemsHandler::read(const platform::GameMessage& message) {
    MessageReader r(message);
    // An offer takes at least its seven fields, two counts and its bundle id.
    const size_t n = r.readCount(10, MAX_OFFERS);
    Reply reply{r.readText(), ObjectValue::array()};
    for (size_t k = 0; k < n; ++k) {
        ObjectValue offer = ObjectValue::object();
        for (const char* key : {"offer", "eventID", "title", "description", "descount", "image"}) offer[key] = r.readText();
        offer["price"] = r.readInt();
        ObjectValue boosters = ObjectValue::array();
        const size_t m = r.readCount(3, MAX_PARTS);
        for (size_t b = 0; b < m; ++b) {
            ObjectValue booster = ObjectValue::object();
            for (const char* key : {"image", "units", "description"}) booster[key] = r.readText();
            boosters.push_back(std::move(booster));
        }
        offer["boosters"] = std::move(boosters);
        ObjectValue items = ObjectValue::array();
        const size_t i = r.readCount(4, MAX_PARTS);
        for (size_t t = 0; t < i; ++t) {
            ObjectValue item = ObjectValue::object();
            for (const char* key : {"platform", "id", "title", "description"}) item[key] = r.readText();
            items.push_back(std::move(item));
        }
        offer["items"] = std::move(items);
        offer["bundleID"] = r.readText();
        reply.offers.push_back(std::move(offer));
    }
    if (!r.atEnd()) r.fail("fields after the last offer");
    return reply;
}

void GetShopItemsHandler::deliver(const platform::GameMessage& message) {
    const Reply reply = read(message);
    answer(reply.imagePath, reply.offers);
}

} // namespace zarrow
