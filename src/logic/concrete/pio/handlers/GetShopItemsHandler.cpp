/*
 * Turns the shop reply's records into generic object values for the callback. Both read, which
 * starts from a raw message, and received, which gets the parsed reply, go through offersOf, so
 * the two yield the same layout.
 */
#include "logic/concrete/pio/handlers/GetShopItemsHandler.h"

namespace zarrow {

using platform::ObjectValue;

GetShopItemsHandler::Offers GetShopItemsHandler::read(const platform::GameMessage& message) {
    return offersOf(protocol::readBody<Reply>(message));
}

// Takes the reply by value because its texts are moved out, not copied. Offers, boosters and items
// keep the reply's order, and an empty list stays an empty array.
GetShopItemsHandler::Offers GetShopItemsHandler::offersOf(Reply reply) {
    Offers out{std::move(reply.imagePath), ObjectValue::array()};
    for (protocol::ShopOffer& offer : reply.offers) {
        ObjectValue boosters = ObjectValue::array();
        for (protocol::ShopBooster& b : offer.boosters)
            boosters.push_back({{"image", std::move(b.image)},
                                {"units", std::move(b.units)},
                                {"description", std::move(b.description)}});
        ObjectValue items = ObjectValue::array();
        for (protocol::ShopItem& i : offer.items)
            items.push_back({{"platform", std::move(i.platform)},
                             {"id", std::move(i.id)},
                             {"title", std::move(i.title)},
                             {"description", std::move(i.description)}});
        // Both inner arrays have to be complete by now, since they are moved into the offer here.
        // The key names are what readers of the object look up.
        out.offers.push_back({{"offer", std::move(offer.offer)},
                              {"eventID", std::move(offer.eventID)},
                              {"title", std::move(offer.title)},
                              {"description", std::move(offer.description)},
                              {"descount", std::move(offer.descount)},
                              {"image", std::move(offer.image)},
                              {"price", offer.price},
                              {"boosters", std::move(boosters)},
                              {"items", std::move(items)},
                              {"bundleID", std::move(offer.bundleID)}});
    }
    return out;
}

void GetShopItemsHandler::received(Reply reply) {
    const Offers offers = offersOf(std::move(reply));
    answer(offers.imagePath, offers.offers);
}

} // namespace zarrow
