/*
 * Picks the transaction id out of a purchase record, in a way that depends on the platform
 * constant. Two platforms read the record itself, while the others return a fixed text without
 * looking at it.
 */
#include "logic/tracking/TransactionIDGetter.h"

#include "Constants.h"
#include "Platforms.h"
#include "Zarrow.h"

namespace zarrow {

namespace {
// Lookup that does not throw over a missing name or a wrong type: a record that is no object, an
// absent member and a member that is no text all give "".
std::string textMember(const platform::ObjectValue& record, const char* name) {
    if (!record.is_object()) return {};
    const auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

std::string TransactionIDGetter::GetTransactionID(const platform::ObjectValue& data) {
    const std::string& platformName = Constants::PLATFORM;
    if (platformName == Platforms::FACEBOOK) return data.is_string() ? data.get<std::string>() : data.dump();
    if (platformName == Platforms::IOS) return "0.0";
    if (platformName != Platforms::ANDROID) return "unknown platform";
    if (Zarrow::i().isKindeVersion()) return textMember(data, "purchaseToken");
    if (!data.is_object() || !data.contains("receipt")) return {};
    const std::string signedData = textMember(data["receipt"], "signedData");
    // The signed data is itself JSON held in a text, hence the second parse. With exceptions
    // turned off, bad or empty text gives a discarded value, which textMember() turns into "".
    const platform::ObjectValue order = platform::ObjectValue::parse(signedData, nullptr, false);
    return textMember(order, "orderId");
}

} // namespace zarrow
