// zarrow-server: the local game server as a process. Prints "zarrow-server http=PORT room=PORT" once both ports
// listen, serves until SIGTERM or SIGINT.
#include "GameServer.h"

#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t s_stop = 0;

void onSignal(int) { s_stop = 1; }

void usage() {
    std::cout << "usage: zarrow-server [--host ADDRESS] [--http-port N] [--room-port N] [--data DIR] [--content DIR]\n"
                 "                     [--game-id ID] [--server-version TEXT] [--cert PEM --key PEM]\n"
                 "Ports default to free ones; without --data the accounts live in memory only; --content serves a content\n"
                 "folder (the one holding v1.65) as the file store; --cert and --key serve HTTPS and TLS rooms.\n";
}

} // namespace

int main(int argc, char** argv) {
    zarrow::server::GameServer::Options options;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        auto value = [&]() -> std::string {
            if (k + 1 >= argc) {
                std::cerr << "zarrow-server: " << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++k];
        };
        if (arg == "--host") options.host = value();
        else if (arg == "--http-port") options.httpPort = std::stoi(value());
        else if (arg == "--room-port") options.roomPort = std::stoi(value());
        else if (arg == "--data") options.dataDirectory = value();
        else if (arg == "--content") options.filesDirectory = value();
        else if (arg == "--game-id") options.gameId = value();
        else if (arg == "--cert") options.certificateFile = value();
        else if (arg == "--key") options.keyFile = value();
        else if (arg == "--server-version") options.serverVersion = value();
        else if (arg == "--help") {
            usage();
            return 0;
        } else {
            std::cerr << "zarrow-server: unknown option " << arg << "\n";
            usage();
            return 2;
        }
    }
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    std::signal(SIGPIPE, SIG_IGN);
    if (options.certificateFile.empty() != options.keyFile.empty()) {
        std::cerr << "zarrow-server: --cert and --key go together\n";
        return 2;
    }
    try {
        zarrow::server::GameServer server(options);
        server.start();
        std::cout << "zarrow-server http=" << server.httpPort() << " room=" << server.roomPort() << std::endl;
        while (!s_stop) ::usleep(50'000);
        server.stop();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
