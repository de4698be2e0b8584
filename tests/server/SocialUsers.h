#pragma once

#include "GameServer.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

// The social network's users a test server stands in for, each with the token that proves their id.
inline std::string socialToken(const std::string& id) { return "token-of-" + id + "-for-tests"; }

// Server options with those users, written to a file of their own in the temporary folder.
inline zarrow::server::GameServer::Options withSocialUsers(const std::vector<std::string>& ids,
                                                            zarrow::server::GameServer::Options options = {}) {
    static std::atomic<int> counter{0};
    const auto file = std::filesystem::temp_directory_path() /
                      ("zarrow-social-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".json");
    std::ofstream out(file);
    out << "[";
    for (size_t i = 0; i < ids.size(); ++i) {
        out << (i ? "," : "") << R"({"id":")" << ids[i] << R"(","name":"Player )" << ids[i] << R"(","gender":"female","token":")"
            << socialToken(ids[i]) << R"("})";
    }
    out << "]";
    options.socialUsersFile = file;
    return options;
}
