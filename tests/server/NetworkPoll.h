#pragma once

#include "platform/backend/Backend.h"
#include "platform/backend/NetworkBackend.h"
#include "platform/device/HttpClient.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// Polls the HTTP client and the backend, as the game's frame loop does, until `done` or until `seconds` of wall
// time have passed; false on the time-out.
inline bool pollNetworkUntil(zarrow::platform::Backend& backend, const std::function<bool()>& done, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        zarrow::platform::HttpClient::i().poll();
        backend.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A backend client of that server's addresses.
template <class Server>
std::unique_ptr<zarrow::platform::NetworkBackend> backendFor(const Server& server) {
    zarrow::platform::NetworkBackend::Addresses addresses;
    addresses.backendUrl = server.backendUrl();
    addresses.room = *zarrow::platform::BackendAddress::parse(server.roomUrl(), false);
    addresses.fileStoreUrl = server.fileStoreUrl();
    return std::make_unique<zarrow::platform::NetworkBackend>(addresses);
}
