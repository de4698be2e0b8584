/*
 * Keeps the client in use in a service slot whose default type is CurlHttpClient, and
 * percent-encodes text.
 */
#include "platform/device/HttpClient.h"

#include "platform/core/ServiceSlot.h"

#include "platform/device/CurlHttpClient.h"

namespace zarrow::platform {

namespace {

using Slot = ServiceSlot<HttpClient, CurlHttpClient, ResetRegistry::PLATFORM>;

} // namespace

HttpClient& HttpClient::i() {
    return Slot::get();
}

std::unique_ptr<HttpClient> HttpClient::install(std::unique_ptr<HttpClient> client) {
    return Slot::install(std::move(client));
}

std::string percentEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Taking bytes as unsigned keeps the table indexes within 0 to 15: 0xE9 gives 14 and 9, so
    // "%E9".
    for (const unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace zarrow::platform
