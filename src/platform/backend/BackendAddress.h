#pragma once

#include <optional>
#include <string>

namespace zarrow::platform {

// A service address split for connecting. Plain http and ws are accepted for loopback hosts only; everything else
// must be https or wss.
struct BackendAddress {
    bool secure = false;
    std::string host;
    std::string port;
    // Path and query, "/" at least.
    std::string target;

    // None for an address of another scheme, without a host, or plain to a host off this machine; `why` says which.
    static std::optional<BackendAddress> parse(const std::string& url, bool web, std::string* why = nullptr);
    static bool isLoopback(const std::string& host);
};

} // namespace zarrow::platform
