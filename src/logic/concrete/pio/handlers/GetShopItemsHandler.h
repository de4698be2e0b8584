#pragma once

#include "logic/concrete/pio/handlers/ReplyHandler.h"
#include "platform/object/ObjectValue.h"

#include <string>

namespace zarrow {

// "getShopItemsAck": the shop's custom image path and its offers, each an object {offer, eventID, title,
// description, descount, image, price, boosters: [{image, units, description}], items: [{platform, id, title,
// description}], bundleID}, the texts exactly as received.
class GetShopItemsHandler : public PendingReplyHandler<const std::string&, const platform::ObjectValue&> {
public:
    // Well above any shop; a larger count makes the reply faulty.
    static constexpr size_t MAX_OFFERS = 500;
    static constexpr size_t MAX_PARTS = 100;

    GetShopItemsHandler() : PendingReplyHandler("getShopItemsAck") {}

    struct Reply {
        std::string imagePath;
        platform::ObjectValue offers;
    };
    // Throws platform::MessageFormatError naming the field at fault.
    static Reply read(const platform::GameMessage& message);

protected:
    void deliver(const platform::GameMessage& message) override;
};

} // namespace zarrow
