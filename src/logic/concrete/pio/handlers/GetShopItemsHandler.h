#pragma once

#include "logic/concrete/pio/handlers/ReplyHandler.h"
#include "platform/object/ObjectValue.h"

#include <string>

namespace zarrow {

// "getShopItemsAck": the shop's custom image path and its offers, each an object {offer, eventID, title,
// description, descount, image, price, boosters: [{image, units, description}], items: [{platform, id, title,
// description}], bundleID}, the texts exactly as received.
class GetShopItemsHandler
    : public RecordReplyHandler<protocol::GetShopItemsAck, const std::string&, const platform::ObjectValue&> {
public:
    struct Offers {
        std::string imagePath;
        platform::ObjectValue offers;
    };
    // Throws platform::MessageFormatError naming the field at fault.
    static Offers read(const platform::GameMessage& message);
    static Offers offersOf(Reply reply);

protected:
    void received(Reply reply) override;
};

} // namespace zarrow
