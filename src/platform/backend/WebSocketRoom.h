#pragma once

#include "platform/backend/Backend.h"
#include "platform/backend/BackendAddress.h"

#include <chrono>
#include <map>
#include <string>

namespace zarrow::platform {

// The service room over a WebSocket (TLS with the certificate and host checked; plain only on this machine): the
// session token goes in the upgrade's Authorization header, the first message is "joinRoom" (room id, room type,
// count, then key and value of each join datum), answered "joinRoomAck" or "joinRoomError" (reason). Every message
// is one binary frame; a frame over kMaxFrameBytes, or one that does not decode, closes the room. Pings notice a
// dead network within idleTimeout.
struct WebSocketRoom {
    struct Timing {
        std::chrono::milliseconds handshakeTimeout{20'000};
        std::chrono::milliseconds idleTimeout{20'000};
    };

    // Exactly one of the callbacks runs, from a later pollNetwork().
    static void open(const BackendAddress& address, const std::string& token, const std::string& roomId,
                     const std::string& roomType, const std::map<std::string, std::string>& joinData,
                     BackendClient::RoomCallback onRoom, BackendClient::ErrorCallback onError, Timing timing);
    static void open(const BackendAddress& address, const std::string& token, const std::string& roomId,
                     const std::string& roomType, const std::map<std::string, std::string>& joinData,
                     BackendClient::RoomCallback onRoom, BackendClient::ErrorCallback onError) {
        open(address, token, roomId, roomType, joinData, std::move(onRoom), std::move(onError), Timing{});
    }
};

// Runs the ready network work of every room without waiting; what arrives is delivered from inside this call.
void pollNetwork();
// Calls `work` from the next pollNetwork().
void postToNetwork(std::function<void()> work);

} // namespace zarrow::platform
