// zarrow-server: the local game server as a process. Prints "zarrow-server http=PORT room=PORT" once both ports
// listen, serves until SIGTERM or SIGINT.
#include "GameServer.h"
#include "PasswordHash.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>
#include <unistd.h>

namespace {

// Set by the handler and polled by main. A volatile sig_atomic_t is a type that a signal handler
// may write portably, so the handler does no more than this and the shutdown itself runs in main.
volatile std::sig_atomic_t s_stop = 0;

void onSignal(int) { s_stop = 1; }

// Reads a port or ends the process with status 2, so callers need no error path. The length and
// digit tests come before std::stoi, which therefore can neither throw nor overflow: "65535" is
// returned, "65536" parses and is then refused, and "" or "-1" become -1 and are refused by the
// same test. 0 is accepted.
int port(const std::string& text) {
    const bool digits = !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string::npos;
    const int value = digits ? std::stoi(text) : -1;
    if (value < 0 || value > 65535) {
        std::cerr << "zarrow-server: not a port: " << text << "\n";
        std::exit(2);
    }
    return value;
}

// Printed to standard output both for --help, which then exits with 0, and after the error line
// for an unknown option, which exits with 2.
void usage() {
    std::cout << "usage: zarrow-server [--host ADDRESS] [--http-port N] [--room-port N] [--data DIR] [--content DIR]\n"
                 "                     [--game-id ID] [--server-version TEXT] [--cert PEM --key PEM] [--offers JSON]\n"
                 "                     [--new-database] [--hash-cost PASSES:KIB]\n"
                 "                     [--vault-key FILE] [--analytics-key KEY --analytics-secret FILE]\n"
                 "                     [--social-users JSON]\n"
#ifdef ZARROW_SERVER_TEST_SWITCH
                 "                     [--misbehave STEP=FAULT[:TIMES]]...\n"
#endif

                 "Ports default to free ones; without --data the accounts live in memory only; --content serves a content\n"
                 "folder (the one holding v1.65) as the file store; --cert and --key serve HTTPS and TLS rooms; --offers\n"
                 "serves the shops, offers and weekly challenge of that file instead of the server's own.\n"
                 "A damaged database gives way to the copy kept at the last start; with no sound copy the server does\n"
                 "not start unless --new-database lets it set the damaged file aside and begin empty. --hash-cost sets\n"
                 "Argon2id's passes and memory per password hash (default 2:65536, libsodium's interactive limits).\n"
                 "--vault-key names\n"
                 "the file of the store's public key (64 hex digits) that purchases' receipts must be signed with, without\n"
                 "which no purchase is credited; --analytics-key and --analytics-secret (a file) serve the analytics\n"
                 "collector.\n"
                 "--social-users stands in for the social network with the users of that file ([{\"id\", \"name\", \"gender\", \"token\"}]):\n"
                 "the social log-in, the graph under /graph and the verification of merged accounts.\n"
#ifdef ZARROW_SERVER_TEST_SWITCH
                 "--misbehave makes the server fail at a step (a request or reply type, \"connect\", \"joinRoom\", ...)\n"
                 "TIMES times (0: always; default 0), FAULT one of cut-before, cut-after, cut-mid-reply, silent,\n"
                 "malformed, oversized, unasked, replayed, out-of-order, other-id, other-book, refuse, freeze,\n"
                 "validation-error, overcount.\n"
#endif
                 ;
}

} // namespace

int main(int argc, char** argv) {
    zarrow::server::GameServer::Options options;
#ifdef ZARROW_SERVER_TEST_SWITCH
    // Rules wait here while the arguments are read, because the server whose testSwitch() takes
    // them is built only after the last option.
    std::vector<std::tuple<std::string, zarrow::server::Fault, int>> misbehaviour;
#endif
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        // Takes the argument after the current option and moves k onto it, so the loop does not
        // read that value as an option of its own. Each call consumes one argument, so a branch
        // calls it once and keeps the result if it needs it again. An option that ends the command
        // line exits with 2.
        auto value = [&]() -> std::string {
            if (k + 1 >= argc) {
                std::cerr << "zarrow-server: " << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++k];
        };
        if (arg == "--host") options.host = value();
        else if (arg == "--http-port") options.httpPort = port(value());
        else if (arg == "--room-port") options.roomPort = port(value());
        else if (arg == "--data") options.dataDirectory = value();
        else if (arg == "--content") options.filesDirectory = value();
        else if (arg == "--game-id") options.gameId = value();
        else if (arg == "--cert") options.certificateFile = value();
        else if (arg == "--key") options.keyFile = value();
        else if (arg == "--server-version") options.serverVersion = value();
        else if (arg == "--offers") options.offersFile = value();
        else if (arg == "--new-database") options.store.newDatabase = true;
        else if (arg == "--hash-cost") {
            // Kept in a variable because the error message needs the text again, and a second
            // value() would take the next argument.
            const std::string text = value();
            const auto cost = zarrow::server::PasswordCost::parse(text);
            if (!cost) {
                std::cerr << "zarrow-server: --hash-cost needs PASSES:KIB within libsodium's limits, not " << text << "\n";
                return 2;
            }
            options.store.passwordCost = *cost;
        }
        else if (arg == "--vault-key") options.vaultKeyFile = value();
        else if (arg == "--analytics-key") options.analyticsKey = value();
        else if (arg == "--analytics-secret") options.analyticsSecretFile = value();
        else if (arg == "--social-users") options.socialUsersFile = value();
#ifdef ZARROW_SERVER_TEST_SWITCH
        else if (arg == "--misbehave") {
            // This branch exists only with ZARROW_SERVER_TEST_SWITCH; in a build without it,
            // --misbehave falls through to the unknown option and exits with 2.
            const std::string rule = value();
            const size_t eq = rule.find('=');
            // The colon is looked for from the equals sign on, so one inside the step's name does
            // not count. In "joinRoom=silent:3" eq is 8 and colon is 15, so the name is the 15 - 8
            // - 1 = 6 characters from 9, "silent", and times is 3.
            const size_t colon = rule.find(':', eq == std::string::npos ? 0 : eq);
            const std::string name = eq == std::string::npos ? "" : rule.substr(eq + 1, colon == std::string::npos ? std::string::npos : colon - eq - 1);
            const auto fault = zarrow::server::faultNamed(name);
            // eq == 0 is a rule with nothing before the equals sign, so there is no step to attach
            // the fault to.
            if (!fault || eq == 0) {
                std::cerr << "zarrow-server: --misbehave needs STEP=FAULT[:TIMES], not " << rule << "\n";
                return 2;
            }
            // Without a colon the count is 0, which the usage text defines as every time.
            const int times = colon == std::string::npos ? 0 : std::atoi(rule.c_str() + colon + 1);
            misbehaviour.emplace_back(rule.substr(0, eq), *fault, times);
        }
#endif
        else if (arg == "--help") {
            usage();
            return 0;
        } else {
            std::cerr << "zarrow-server: unknown option " << arg << "\n";
            usage();
            return 2;
        }
    }
    // Installed before the server starts, so a SIGTERM that comes during start() is remembered in
    // s_stop and the loop below ends at its first test. With SIGPIPE ignored, writing to a
    // connection the peer has closed gives an error to the writer instead of ending the process.
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    std::signal(SIGPIPE, SIG_IGN);
    // True when exactly one of the two is given; both or neither pass.
    if (options.certificateFile.empty() != options.keyFile.empty()) {
        std::cerr << "zarrow-server: --cert and --key go together\n";
        return 2;
    }
    try {
        zarrow::server::GameServer server(options);
        server.start();
#ifdef ZARROW_SERVER_TEST_SWITCH
        // Set after start() but before the ports are printed, so a client that waits for that line
        // meets the rules from its first request.
        for (const auto& [step, fault, times] : misbehaviour) server.testSwitch().set(step, fault, times);
#endif
        // The ports are asked for after start(), and std::endl flushes the line, so a parent
        // process reading it through a pipe gets it at once.
        std::cout << "zarrow-server http=" << server.httpPort() << " room=" << server.roomPort() << std::endl;
        while (!s_stop) ::usleep(50'000);
        server.stop();
    } catch (const std::exception& e) {
        // Failures while building, starting or running the server exit with 1, while mistakes on
        // the command line exit with 2.
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
