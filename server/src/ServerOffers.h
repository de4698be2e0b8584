#pragma once

#include "platform/backend/GameMessage.h"
#include "protocol/Messages.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zarrow::server {

// What the server offers from its offers file (JSON): the shops' offers by shop type, the special, big-spender and
// limited-time offers, and the weekly challenge's levels and reward. The server's own file is built into the
// program; a deployment may name another.
struct ServerOffers {
    using Booster = protocol::ShopBooster;
    using Item = protocol::ShopItem;
    using Offer = protocol::ShopOffer;
    struct Shop {
        std::string image;
        std::vector<Offer> offers;
    };

    std::map<std::string, Shop> shops;
    bool specialOffer = false;
    bool whaleOffer = false;
    int32_t limitedTimeSeconds = 0;
    std::string limitedTimeIcon;
    // The weekly challenge: challenge n plays levels[n % size] of the first book.
    std::vector<int32_t> challengeLevels;
    std::string challengeIcon;
    int32_t challengeRewardUnits = 0;
    std::string challengeRewardBooster;

    // The "getShopItemsAck" of a shop type; an unknown type has no image and no offers.
    platform::GameMessage shopReply(const std::string& shopType) const;

    // Throws std::runtime_error naming the source and the fault.
    static ServerOffers parse(const std::string& json, const std::string& source);
    static ServerOffers load(const std::filesystem::path& file);
    // The server's own offers.
    static const ServerOffers& builtIn();
};

} // namespace zarrow::server
