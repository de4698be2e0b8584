#pragma once

#include "platform/device/HttpClient.h"

#include <memory>

namespace zarrow::platform {

// HttpClient over libcurl's multi interface: poll() runs one non-blocking step of every transfer and then the
// callbacks of those that ended. Loopback addresses never go through a proxy.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpCall> get(const HttpRequest& request, OnComplete onComplete, OnError onError) override;
    void poll() override;
    size_t activeCount() const override;

    class Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

} // namespace zarrow::platform
