/*
 * Runs a GameServer inside the game's process and redirects the settings of the run to it. The
 * constructor gathers the options, starts the server and only then forces the addresses, because
 * the real ports are known only after the start. An exception from the start therefore leaves the
 * settings as they were. The destructor stops the server and leaves the forced settings in place.
 */
#include "EmbeddedServer.h"

#include "platform/device/Settings.h"

#include <sodium.h>

#include <stdexcept>

namespace zarrow::server {

namespace {

const char* const kAddressSettings[] = {"BACKEND_URL", "ROOM_URL", "FILE_STORE_URL", "PING_URL", "ISSUE_REPORT_URL"};

std::string runKey() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    // Two hex digits per byte and one more char for the terminator that sodium_bin2hex writes: 65
    // for 32 bytes.
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    sodium_memzero(bytes, sizeof bytes);
    return hex;
}

} // namespace

bool EmbeddedServer::remoteConfigured() { return !platform::Settings::i().get("BACKEND_URL").empty(); }

void EmbeddedServer::switchOff() {
    platform::Settings& settings = platform::Settings::i();
    for (const char* key : kAddressSettings) settings.force(key, "");
    settings.force("BACKEND_KEY", "");
}

EmbeddedServer::EmbeddedServer(const std::filesystem::path& dataDirectory,
                               const std::filesystem::path& contentDirectory) {
    GameServer::Options options;
    options.host = "127.0.0.1";
    options.dataDirectory = dataDirectory / FOLDER;
    // The game's progress lives on the device and reaches its server again at the next sync: with no sound copy
    // of a damaged server database, the server begins empty (and says so) rather than leave the player offline.
    options.store.newDatabase = true;
    std::error_code ec;
    // The overload with an error code does not throw: a missing folder only leaves the server
    // without a file store.
    if (std::filesystem::is_directory(contentDirectory, ec)) options.filesDirectory = contentDirectory;
    platform::Settings& settings = platform::Settings::i();
    std::string gameId = settings.get("GAME_ID");
    if (gameId.empty()) gameId = "zarrow-local";
    options.gameId = gameId;
    options.loginKey = runKey();
    m_server = std::make_unique<GameServer>(options);
    m_server->start();
    // Server and game must hold the same id, the fallback included, or the log-in answers
    // WrongGame.
    settings.force("GAME_ID", gameId);
    settings.force("BACKEND_URL", m_server->backendUrl());
    settings.force("ROOM_URL", m_server->roomUrl());
    settings.force("FILE_STORE_URL", m_server->fileStoreUrl());
    settings.force("PING_URL", m_server->pingUrl());
    settings.force("ISSUE_REPORT_URL", m_server->issueReportUrl());
    settings.force("BACKEND_KEY", options.loginKey);
}

EmbeddedServer::~EmbeddedServer() {
    if (m_server) m_server->stop();
}

} // namespace zarrow::server
