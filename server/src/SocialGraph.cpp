/*
 * Plays a small social network over HTTP for a fixed list of users read from a JSON file. A
 * caller's token is matched to a user, and the graph routes then answer with that user's profile,
 * friends, requests or posts, while /socialConnect hands the matched id to the logIn hook for a
 * game session. The user list is not changed after construction and is read without a lock;
 * m_mutex guards the kept posts and the id counter. The routes capture this object, so it must
 * outlive them.
 */
#include "SocialGraph.h"

#include "HttpServer.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace zarrow::server {

namespace {

using platform::ObjectValue;

std::string bearerOf(const HttpRequest& req) {
    const std::string header = req.header("authorization");
    const std::string prefix = "Bearer ";
    return header.rfind(prefix, 0) == 0 ? header.substr(prefix.size()) : std::string();
}

void answer(HttpResponse& res, int status, const ObjectValue& body) { res.json(status, body.dump()); }

// The first group of the pattern when the whole path matches it; nullopt otherwise.
std::optional<std::string> matched(const std::string& path, const std::regex& pattern) {
    // The match size counts the pattern's groups even when an optional one took no part, and such
    // a group reads as empty text. So "/graph/me/friends" gives an empty string, not nullopt,
    // which friendsOf takes as no narrowing.
    std::smatch m;
    if (!std::regex_match(path, m, pattern)) return std::nullopt;
    return m.size() > 1 ? std::string(m[1]) : std::string();
}

// The allowed characters are those the friends route accepts in its path, and they leave out the
// comma, at which request splits its recipients.
bool plainId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (const char c : id) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

// A form-encoded body's fields; a malformed escape stands as it was sent.
std::map<std::string, std::string> formFields(const std::string& body) {
    // "a%2Cb+c" becomes "a,b c", while "%zz" and a "%" with fewer than two characters after it
    // stay as they are.
    auto decode = [](const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '+') {
                out += ' ';
            } else if (c == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                       std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                // Skips the two digits; the loop's own step moves past the "%".
                i += 2;
            } else {
                out += c;
            }
        }
        return out;
    };
    std::map<std::string, std::string> fields;
    std::stringstream pairs(body);
    // Split at "&" and "=" before decoding, so an escaped "%26" or "%3D" stays part of its value.
    // A pair without "=" is dropped, and of a repeated name the last value counts.
    for (std::string pair; std::getline(pairs, pair, '&');) {
        const auto eq = pair.find('=');
        if (eq == std::string::npos) continue;
        fields[decode(pair.substr(0, eq))] = decode(pair.substr(eq + 1));
    }
    return fields;
}

} // namespace

// Takes the users as given; the rules for ids and tokens are applied in load alone.
SocialGraph::SocialGraph(std::vector<User> users) : m_users(std::move(users)) {}

// One bad entry refuses the whole file, so a list is never loaded in part.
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
        // The values follow the order of User's fields: id, name, gender, token. Name and gender
        // may be missing and are then empty.
        User user{entry["id"].get<std::string>(), entry.value("name", std::string()),
                  entry.value("gender", std::string()), entry["token"].get<std::string>()};
        if (!plainId(user.id) || user.token.size() < 16)
            throw std::runtime_error("zarrow-server: " + file.string() + ": a bad id or a token under 16 characters");
        users.push_back(std::move(user));
    }
    return SocialGraph(std::move(users));
}

std::optional<std::string> SocialGraph::socialIdOfToken(const std::string& token) const {
    // A request without a bearer header arrives here as an empty token.
    if (token.empty()) return std::nullopt;
    std::optional<std::string> found;
    // Every user is compared, so the time taken tells nothing of how close a guess came.
    for (const auto& user : m_users) {
        // The length test comes first because sodium_memcmp reads token.size() bytes from both.
        // Should two users share a token, the later one in the list is found.
        if (user.token.size() == token.size() && sodium_memcmp(user.token.data(), token.data(), token.size()) == 0)
            found = user.id;
    }
    return found;
}

// The pointer leads into m_users, so it holds only while this object lives and its list stays
// unchanged.
const SocialGraph::User* SocialGraph::user(const std::string& socialId) const {
    for (const auto& user : m_users) {
        if (user.id == socialId) return &user;
    }
    return nullptr;
}

// With friends b and c, a "to" of "b, c,b,x" gives ["b", "c"]: the blank is trimmed, the repeat
// and the stranger are left out. A missing field gives an empty list, still with a request id.
platform::ObjectValue SocialGraph::request(const User& me, const Hooks& hooks,
                                           const std::map<std::string, std::string>& fields) {
    // Only the sender's friends get it, each once, as many as the network's dialog takes.
    const auto it = fields.find("to");
    ObjectValue to = ObjectValue::array();
    if (it != fields.end()) {
        const ObjectValue friends = friendsOf(me, hooks)["data"];
        std::stringstream ids(it->second);
        // The limit counts accepted recipients only; strangers and repeats use up none of it.
        for (std::string id; std::getline(ids, id, ',') && to.size() < MAX_RECIPIENTS;) {
            const auto first = id.find_first_not_of(' ');
            id = first == std::string::npos ? std::string() : id.substr(first, id.find_last_not_of(' ') - first + 1);
            const bool isFriend = std::any_of(friends.begin(), friends.end(), [&](const ObjectValue& f) { return f["id"] == id; });
            const bool listed = std::any_of(to.begin(), to.end(), [&](const ObjectValue& t) { return t == id; });
            if (isFriend && !listed) to.push_back(id);
        }
    }
    // Taken only now, so that friendsOf and its linked hook run outside the mutex. Callers must
    // not hold it already.
    std::lock_guard lock(m_mutex);
    return {{"request", std::to_string(m_nextId++)}, {"to", to}};
}

std::vector<std::string> SocialGraph::posts() const {
    std::lock_guard lock(m_mutex);
    return m_posts;
}

// Splits the name at its first space: "Ann Lee Roy" has first name "Ann" and last name "Lee Roy".
// A name without a space is all first name.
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

// There are no stored friendships: everyone else on the list is a friend, less those the linked
// hook turns down when it is set. A non-empty "only" narrows the result to that id; an unknown id,
// or the caller's own, gives an empty list and no error.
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

void SocialGraph::attach(HttpServer& http, Hooks hooks) {
    // Null stands for a missing or unknown token; each handler turns it into a 401 itself.
    auto me = [this](const HttpRequest& req) -> const User* {
        const auto id = socialIdOfToken(bearerOf(req));
        return id ? user(*id) : nullptr;
    };
    http.route("POST", "/socialConnect", [this, hooks](const HttpRequest& req, HttpResponse& res) {
        // The bearer value here is the caller's key, put to the keyMatches hook; the user's social
        // token travels in the body. Without the hook this step is left out, as is the game check
        // below when gameId is empty.
        if (hooks.keyMatches && !hooks.keyMatches(bearerOf(req))) return answer(res, 401, {{"error", "InvalidToken"}});
        const ObjectValue body = ObjectValue::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("accessToken") || !body["accessToken"].is_string())
            return answer(res, 400, {{"error", "BadRequest"}});
        if (!hooks.gameId.empty() && body.value("gameId", std::string()) != hooks.gameId)
            return answer(res, 403, {{"error", "WrongGame"}});
        const auto socialId = socialIdOfToken(body["accessToken"].get<std::string>());
        if (!socialId) return answer(res, 401, {{"error", "InvalidToken"}});
        // Called without a test for an empty hook, unlike keyMatches and linked, so logIn must be
        // set. It is reached only with a social id from the list.
        const auto [userId, token] = hooks.logIn(*socialId);
        answer(res, 200, {{"userId", userId}, {"token", token}, {"socialUserId", *socialId}});
    });
    auto unauthorized = [](HttpResponse& res) { answer(res, 401, {{"error", {{"message", "invalid token"}}}}); };
    http.route("GET", "/graph/", [this, me, hooks, unauthorized](const HttpRequest& req, HttpResponse& res) {
        static const std::regex friends(R"(/graph/me/friends(?:/([A-Za-z0-9_.-]+))?)");
        const User* user = me(req);
        if (req.path == "/graph/me") {
            if (!user) return unauthorized(res);
            return answer(res, 200, profile(*user));
        }
        if (req.path == "/graph/v2.0/me/permissions") {
            if (!user) return unauthorized(res);
            return answer(res, 200, {{"data", {{{"permission", "email"}, {"status", "granted"}},
                                               {{"permission", "user_birthday"}, {"status", "granted"}}}}});
        }
        if (const auto only = matched(req.path, friends)) {
            if (!user) return unauthorized(res);
            return answer(res, 200, friendsOf(*user, hooks, *only));
        }
        // The stand-in's requests live in the game server's own message box: the network keeps none of its own.
        if (req.path == "/graph/me/apprequests") {
            if (!user) return unauthorized(res);
            return answer(res, 200, {{"data", ObjectValue::array()}});
        }
        // Unknown paths end here whatever the token, since the 401 is given only within a path
        // that matched.
        res.status = 404;
    });
    http.route("DELETE", "/graph/", [me, unauthorized](const HttpRequest& req, HttpResponse& res) {
        static const std::regex request(R"(/graph/v2\.1/([0-9_]+))");
        if (!matched(req.path, request)) {
            res.status = 404;
            return;
        }
        if (!me(req)) return unauthorized(res);
        // No request is stored, so there is nothing to remove: a well-formed id gets success
        // whether or not it was ever handed out.
        answer(res, 200, {{"success", true}});
    });
    http.route("POST", "/graph/", [this, me, hooks, unauthorized](const HttpRequest& req, HttpResponse& res) {
        // Must be tested before the story pattern, which matches this path too and would record it
        // as a post named "apprequests".
        if (req.path == "/graph/me/apprequests") {
            const User* user = me(req);
            if (!user) return unauthorized(res);
            return answer(res, 200, request(*user, hooks, formFields(req.body)));
        }
        static const std::regex story(R"(/graph/me/([A-Za-z0-9_.:/-]+))");
        const auto action = matched(req.path, story);
        if (!action) {
            res.status = 404;
            return;
        }
        if (!me(req)) return unauthorized(res);
        std::lock_guard lock(m_mutex);
        // Keeps the first 1,000 posts; later ones still get an id but are not recorded. The ids
        // come from the same counter as those of request, so the one lock covers both the list and
        // the counter.
        if (m_posts.size() < 1000) m_posts.push_back("POST /me/" + *action);
        answer(res, 200, {{"id", std::to_string(m_nextId++)}});
    });
}

} // namespace zarrow::server
