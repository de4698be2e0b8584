#include "platform/device/HttpClient.h"

#include "platform/device/CurlHttpClient.h"

namespace zarrow::platform {

namespace {

std::unique_ptr<HttpClient>& slot() {
    static std::unique_ptr<HttpClient> s_client;
    return s_client;
}

} // namespace

HttpClient& HttpClient::i() {
    if (!slot()) slot() = std::make_unique<CurlHttpClient>();
    return *slot();
}

std::unique_ptr<HttpClient> HttpClient::install(std::unique_ptr<HttpClient> client) {
    auto previous = std::move(slot());
    slot() = std::move(client);
    return previous;
}

} // namespace zarrow::platform
