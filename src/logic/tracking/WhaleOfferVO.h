#pragma once

#include "platform/object/ObjectValue.h"

#include <string>

namespace zarrow {

// A bought offer of the shop that carries a bundle id.
class WhaleOfferVO {
public:
    static inline const std::string WHALEOFFERPURCHASE = "whaleOfferPurchased";

    void setProductID(std::string id) { m_productID = std::move(id); }
    platform::ObjectValue eventParams() const;

private:
    std::string m_productID;
};

} // namespace zarrow
