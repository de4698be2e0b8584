#pragma once

#include "GameServer.h"

// What the tests' servers use: passwords hashed at the least cost libsodium takes, so that a registration takes
// microseconds; everything else as deployed.
inline zarrow::server::PasswordCost cheapHashing() { return zarrow::server::PasswordCost{1, 8 * 1024}; }

inline zarrow::server::GameServer::Options testServerOptions() {
    zarrow::server::GameServer::Options options;
    options.store.passwordCost = cheapHashing();
    return options;
}

inline zarrow::server::AccountStore::Options testStoreOptions() {
    zarrow::server::AccountStore::Options options;
    options.passwordCost = cheapHashing();
    return options;
}
