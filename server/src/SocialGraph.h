#pragma once

#include "platform/object/ObjectValue.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zarrow::server {

class HttpServer;

// The social network as this server stands in for it: the users of a file, each known by an access token; the
// graph interface under "/graph" (profile, permissions, friends, the game's requests with their deletion, story
// posts); and the social log-in, "/socialConnect", which verifies a token and logs its holder in. A user's friends
// are the other users of the file whose social id is linked to an account of this server.
class SocialGraph {
public:
    struct User {
        std::string id;
        std::string name;
        std::string gender;
        std::string token;
    };
    struct Hooks {
        // Logs the holder of the social id in: their user id and a session token.
        std::function<std::pair<std::string, std::string>(const std::string& socialId)> logIn;
        // Whether the social id is linked to an account here.
        std::function<bool(const std::string& socialId)> linked;
        // The game server's log-in key check, asked of every social log-in as of its other log-ins.
        std::function<bool(const std::string& key)> keyMatches;
        std::string gameId;
    };

    static constexpr size_t MAX_USERS = 10'000;
    static constexpr size_t MAX_RECIPIENTS = 50;

    SocialGraph() = default;
    explicit SocialGraph(std::vector<User> users);
    // Reads a JSON list of {"id", "name", "gender", "token"}; throws std::runtime_error naming the file's fault.
    static SocialGraph load(const std::filesystem::path& file);

    bool empty() const { return m_users.empty(); }
    // The token's holder, compared in constant time; none for an unknown token.
    std::optional<std::string> socialIdOfToken(const std::string& token) const;
    const User* user(const std::string& socialId) const;

    void attach(HttpServer& http, Hooks hooks);

    // What the stand-in was asked to post, as "POST path".
    std::vector<std::string> posts() const;
    // The graph's answers, for the routes and the tests.
    platform::ObjectValue profile(const User& me) const;
    platform::ObjectValue friendsOf(const User& me, const Hooks& hooks, const std::string& only = {}) const;
    // A request of the game to the friends of the form's "to" (ids joined by ","): its id and those who get it.
    // The requests themselves live in the game server's message box.
    platform::ObjectValue request(const User& me, const Hooks& hooks, const std::map<std::string, std::string>& fields);

private:
    std::vector<User> m_users;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_posts;
    size_t m_nextId = 1;
};

} // namespace zarrow::server
