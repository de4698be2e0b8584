#pragma once

#include "GameServer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace zarrow::server {

// The game's own game server, for a run with no BACKEND_URL: a GameServer in this process on 127.0.0.1 with free
// ports, its accounts in "server" inside the player's data folder, the content folder as its file store. The run's
// settings are pointed at it, with a log-in key made for this run alone, so no other program on the machine can
// log in to it. Stopped with the object.
class EmbeddedServer {
public:
    // The sub-folder of the data folder that holds the server's database.
    static constexpr const char* FOLDER = "server";

    // Starts the server and points the settings of the run at it; throws std::runtime_error when it cannot start.
    EmbeddedServer(const std::filesystem::path& dataDirectory, const std::filesystem::path& contentDirectory);
    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    // The settings name a remote server: the game plays against that one and nothing is started.
    static bool remoteConfigured();
    // Points the settings of the run at no server at all (--offline).
    static void switchOff();

    GameServer& server() { return *m_server; }

private:
    std::unique_ptr<GameServer> m_server;
};

} // namespace zarrow::server
