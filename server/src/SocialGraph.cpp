#include "SocialGraph.h"

#include <httplib.h>
#include <sodium.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zarrow::server {

namespace {

using platform::ObjectValue;

std::string bearerOf(const httplib::Request& req) {
    const std::string header = req.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    return header.rfind(prefix, 0) == 0 ? header.substr(prefix.size()) : std::string();
}

void answer(httplib::Response& res, int status, const ObjectValue& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

bool plainId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (const char c : id) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

} // namespace

SocialGraph::SocialGraph(std::vector<User> users) : m_users(std::move(users)) {}

SocialGraph SocialGraph::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("zarrow-server: cannot read the social users " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    const ObjectValue list = ObjectValue::parse(text.str(), nullptr, false);
    if (!list.is_array() || list.size() > MAX_USERS)
        throw std::runtime_error("zarrow-server: " + file.string() + " is no list of social users");
    std::vector<User> users;
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("token") ||
            !entry["token"].is_string())
            throw std::runtime_error("zarrow-server: " + file.string() + ": a user needs a text id and token");
        User user{entry["id"].get<std::string>(), entry.value("name", std::string()),
                  entry.value("gender", std::string()), entry["token"].get<std::string>()};
        if (!plainId(user.id) || user.token.size() < 16)
            throw std::runtime_error("zarrow-server: " + file.string() + ": a bad id or a token under 16 characters");
        users.push_back(std::move(user));
    }
    return SocialGraph(std::move(users));
}

std::optional<std::string> SocialGraph::socialIdOfToken(const std::string& token) const {
    if (token.empty()) return std::nullopt;
    std::optional<std::string> found;
    // Every user is compared, so the time taken tells nothing of how close a guess came.
    for (const auto& user : m_users) {
        if (user.token.size() == token.size() && sodium_memcmp(user.token.data(), token.data(), token.size()) == 0)
            found = user.id;
    }
    return found;
}

const SocialGraph::User* SocialGraph::user(const std::string& socialId) const {
    for (const auto& user : m_users) {
        if (user.id == socialId) return &user;
    }
    return nullptr;
}

std::vector<std::string> SocialGraph::posts() const {
    std::lock_guard lock(m_mutex);
    return m_posts;
}

ObjectValue SocialGraph::profile(const User& me) const {
    const auto space = me.name.find(' ');
    return {{"id", me.id},
            {"name", me.name},
            {"gender", me.gender},
            {"installed", true},
            {"picture", {{"data", {{"url", ""}}}}},
            {"first_name", me.name.substr(0, space)},
            {"last_name", space == std::string::npos ? std::string() : me.name.substr(space + 1)}};
}

ObjectValue SocialGraph::friendsOf(const User& me, const Hooks& hooks, const std::string& only) const {
    ObjectValue data = ObjectValue::array();
    for (const auto& user : m_users) {
        if (user.id == me.id || (!only.empty() && user.id != only)) continue;
        if (hooks.linked && !hooks.linked(user.id)) continue;
        data.push_back({{"id", user.id},
                        {"name", user.name},
                        {"gender", user.gender},
                        {"installed", true},
                        {"picture", {{"data", {{"url", ""}}}}}});
    }
    return {{"data", data}};
}

void SocialGraph::attach(httplib::Server& http, Hooks hooks) {
    auto me = [this](const httplib::Request& req) -> const User* {
        const auto id = socialIdOfToken(bearerOf(req));
        return id ? user(*id) : nullptr;
    };
    http.Post("/socialConnect", [this, hooks](const httplib::Request& req, httplib::Response& res) {
        if (hooks.keyMatches && !hooks.keyMatches(bearerOf(req))) return answer(res, 401, {{"error", "InvalidToken"}});
        const ObjectValue body = ObjectValue::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("accessToken") || !body["accessToken"].is_string())
            return answer(res, 400, {{"error", "BadRequest"}});
        if (!hooks.gameId.empty() && body.value("gameId", std::string()) != hooks.gameId)
            return answer(res, 403, {{"error", "WrongGame"}});
        const auto socialId = socialIdOfToken(body["accessToken"].get<std::string>());
        if (!socialId) return answer(res, 401, {{"error", "InvalidToken"}});
        const auto [userId, token] = hooks.logIn(*socialId);
        answer(res, 200, {{"userId", userId}, {"token", token}, {"socialUserId", *socialId}});
    });
    http.Get("/graph/me", [this, me](const httplib::Request& req, httplib::Response& res) {
        const User* user = me(req);
        if (!user) return answer(res, 401, {{"error", {{"message", "invalid token"}}}});
        answer(res, 200, profile(*user));
    });
    http.Get("/graph/v2.0/me/permissions", [me](const httplib::Request& req, httplib::Response& res) {
        if (!me(req)) return answer(res, 401, {{"error", {{"message", "invalid token"}}}});
        answer(res, 200, {{"data", {{{"permission", "email"}, {"status", "granted"}},
                                    {{"permission", "user_birthday"}, {"status", "granted"}}}}});
    });
    http.Get(R"(/graph/me/friends(?:/([A-Za-z0-9_.-]+))?)", [this, me, hooks](const httplib::Request& req,
                                                                             httplib::Response& res) {
        const User* user = me(req);
        if (!user) return answer(res, 401, {{"error", {{"message", "invalid token"}}}});
        const std::string only = req.matches.size() > 1 ? std::string(req.matches[1]) : std::string();
        answer(res, 200, friendsOf(*user, hooks, only));
    });
    // The stand-in's requests live in the game server's own message box: the network keeps none of its own.
    http.Get("/graph/me/apprequests", [me](const httplib::Request& req, httplib::Response& res) {
        if (!me(req)) return answer(res, 401, {{"error", {{"message", "invalid token"}}}});
        answer(res, 200, {{"data", ObjectValue::array()}});
    });
    http.Delete(R"(/graph/v2\.1/([0-9_]+))", [me](const httplib::Request& req, httplib::Response& res) {
        if (!me(req)) return answer(res, 401, {{"error", {{"message", "invalid token"}}}});
        answer(res, 200, {{"success", true}});
    });
    http.Post(R"(/graph/me/([A-Za-z0-9_.:/-]+))", [this, me](const httplib::Request& req, httplib::Response& res) {
        if (!me(req)) return answer(res, 401, {{"error", {{"message", "invalid token"}}}});
        std::lock_guard lock(m_mutex);
        if (m_posts.size() < 1000) m_posts.push_back("POST /me/" + std::string(req.matches[1]));
        answer(res, 200, {{"id", std::to_string(m_nextId++)}});
    });
}

} // namespace zarrow::server
