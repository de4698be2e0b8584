/*
 * Turns the JSON text of the offers into one checked ServerOffers value and answers shop queries
 * from it. load reads a file and builtIn uses the text linked into the program; both hand it to
 * parse, which walks the tree with a small reader that throws at the first missing or wrongly
 * typed member. A caller therefore gets a complete value or an exception, never a half-filled one.
 * shopReply then only looks up the parsed shops.
 */
#include "ServerOffers.h"

#include "platform/object/ObjectValue.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zarrow::server {

extern const char* const kBuiltInOffers;

using platform::ObjectValue;

namespace {

constexpr size_t kMaxOffers = 64;
constexpr size_t kMaxEntries = 32;

// source is held by reference, so the string it names must outlive the reader; in parse it is the
// caller's argument.
struct Reader {
    const std::string& source;

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error(source + ": " + what);
    }
    // fail does not return, so at is reached only with the key present. The result refers into o
    // and lives as long as o does.
    const ObjectValue& member(const ObjectValue& o, const char* key) const {
        if (!o.is_object() || !o.contains(key)) fail(std::string("missing \"") + key + "\"");
        return o.at(key);
    }
    std::string text(const ObjectValue& o, const char* key) const {
        const ObjectValue& v = member(o, key);
        if (!v.is_string()) fail(std::string("\"") + key + "\" must be a text");
        return v.get<std::string>();
    }
    int32_t number(const ObjectValue& o, const char* key) const {
        const ObjectValue& v = member(o, key);
        if (!v.is_number_integer()) fail(std::string("\"") + key + "\" must be a whole number");
        return v.get<int32_t>();
    }
    bool flag(const ObjectValue& o, const char* key) const {
        const ObjectValue& v = member(o, key);
        if (!v.is_boolean()) fail(std::string("\"") + key + "\" must be true or false");
        return v.get<bool>();
    }
    // The size is checked before the caller loops: with a cap of 64, a list of 64 passes and one
    // of 65 is refused, while an empty list passes.
    const ObjectValue& list(const ObjectValue& o, const char* key, size_t cap) const {
        const ObjectValue& v = member(o, key);
        if (!v.is_array() || v.size() > cap) fail(std::string("\"") + key + "\" must be a list of at most " + std::to_string(cap));
        return v;
    }
};

} // namespace

ServerOffers ServerOffers::parse(const std::string& json, const std::string& source) {
    const Reader r{source};
    // The false turns off parse exceptions, so broken syntax comes back as a discarded value and
    // fails below with the source named.
    const ObjectValue root = ObjectValue::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) r.fail("not a JSON object");
    ServerOffers offers;
    const ObjectValue& shops = r.member(root, "shops");
    if (!shops.is_object()) r.fail("\"shops\" must be an object");
    for (const auto& [type, s] : shops.items()) {
        Shop shop;
        shop.image = r.text(s, "image");
        for (const ObjectValue& o : r.list(s, "offers", kMaxOffers)) {
            Offer offer;
            offer.offer = r.text(o, "offer");
            offer.eventID = r.text(o, "eventID");
            offer.title = r.text(o, "title");
            offer.description = r.text(o, "description");
            offer.descount = r.text(o, "descount");
            offer.image = r.text(o, "image");
            offer.price = r.number(o, "price");
            for (const ObjectValue& b : r.list(o, "boosters", kMaxEntries))
                offer.boosters.push_back({r.text(b, "image"), r.text(b, "units"), r.text(b, "description")});
            for (const ObjectValue& i : r.list(o, "items", kMaxEntries))
                offer.items.push_back({r.text(i, "platform"), r.text(i, "id"), r.text(i, "title"), r.text(i, "description")});
            offer.bundleID = r.text(o, "bundleID");
            shop.offers.push_back(std::move(offer));
        }
        offers.shops[type] = std::move(shop);
    }
    offers.specialOffer = r.flag(root, "specialOffer");
    offers.whaleOffer = r.flag(root, "whaleOffer");
    const ObjectValue& limited = r.member(root, "limitedTimeOffer");
    offers.limitedTimeSeconds = r.number(limited, "seconds");
    offers.limitedTimeIcon = r.text(limited, "icon");
    const ObjectValue& challenge = r.member(root, "challenge");
    for (const ObjectValue& level : r.list(challenge, "levels", 1000)) {
        if (!level.is_number_integer() || level.get<int32_t>() < 1) r.fail("challenge levels must be level numbers");
        offers.challengeLevels.push_back(level.get<int32_t>());
    }
    // GetChallengeData takes week % size of this list, so an empty one would mean a modulo by
    // zero.
    if (offers.challengeLevels.empty()) r.fail("the challenge needs a level");
    offers.challengeIcon = r.text(challenge, "icon");
    offers.challengeRewardUnits = r.number(challenge, "rewardUnits");
    offers.challengeRewardBooster = r.text(challenge, "rewardBooster");
    return offers;
}

ServerOffers ServerOffers::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

const ServerOffers& ServerOffers::builtIn() {
    // Parsed once, on the first call. If parsing throws, the static stays uninitialised and the
    // next call tries again.
    static const ServerOffers offers = parse(kBuiltInOffers, "the built-in offers");
    return offers;
}

platform::GameMessage ServerOffers::shopReply(const std::string& shopType) const {
    // find leaves the map as it is, where operator[] would add an empty shop and cannot be called
    // on a const map.
    const auto it = shops.find(shopType);
    if (it == shops.end()) return protocol::write(protocol::GetShopItemsAck{});
    return protocol::write(protocol::GetShopItemsAck{it->second.image, it->second.offers});
}

} // namespace zarrow::server
