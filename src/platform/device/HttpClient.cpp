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

} // namespace zarrow::platform
