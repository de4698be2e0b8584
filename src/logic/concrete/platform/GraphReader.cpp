/*
 * Turns the social network's parsed answers into friends, profiles, request results and permission
 * names. Lookups go through field() and list(), which give a null pointer for anything absent or
 * of the wrong type, and text() adds an empty string for the same cases, so the readers above them
 * test one value instead of checking shapes. Both friend readers share the loop in friendsWhere()
 * and differ in the predicate they pass. No state is kept between calls: each result depends on
 * the arguments alone.
 */
#include "logic/concrete/platform/GraphReader.h"

#include "platform/social/GraphClient.h"

#include <algorithm>

namespace zarrow::GraphReader {

namespace {

// The pointer leads into object itself, so it must not outlive it. A key that is present with a
// JSON null still gives a pointer; the type tests of the callers turn it away.
const platform::ObjectValue* field(const platform::ObjectValue& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const platform::ObjectValue* list(const platform::ObjectValue& answer, std::string_view key) {
    const auto* found = field(answer, key);
    return found && found->is_array() ? found : nullptr;
}

} // namespace

std::string text(const platform::ObjectValue& object, std::string_view key) {
    const auto* found = field(object, key);
    if (!found) return {};
    if (found->is_string()) return found->get<std::string>();
    // Ids may arrive as numbers: 42 becomes "42" and then compares equal to an id sent as text. A
    // fraction or a boolean falls through to "".
    if (found->is_number_integer()) return found->dump();
    return {};
}

std::string pictureOf(const platform::ObjectValue& entry) {
    const auto* picture = field(entry, "picture");
    const auto* data = picture ? field(*picture, "data") : nullptr;
    return data ? text(*data, "url") : std::string();
}

bool hasList(const platform::ObjectValue& answer) { return list(answer, "data") != nullptr; }

namespace {

// Only the boolean true counts. A missing flag, the number 1 or the text "true" all read as not a
// player.
bool isPlayer(const platform::ObjectValue& entry) {
    const auto* installed = field(entry, "installed");
    return installed && installed->is_boolean() && installed->get<bool>();
}

// One friend per entry of "data" that has an id and that keep(entry, id) takes, in order.
template <typename Keep>
std::vector<FriendVO> friendsWhere(const platform::ObjectValue& answer, bool withGender, Keep keep) {
    std::vector<FriendVO> out;
    const auto* data = list(answer, "data");
    if (!data) return out;
    for (const auto& entry : *data) {
        const std::string id = text(entry, "id");
        // An entry that is not an object has no readable id and drops out here, so keep never sees
        // an empty id.
        if (id.empty() || !keep(entry, id)) continue;
        out.emplace_back(id, text(entry, "name"), withGender ? text(entry, "gender") : std::string(),
                         pictureOf(entry));
    }
    return out;
}

} // namespace

std::vector<FriendVO> friendsOf(const platform::ObjectValue& answer, bool withGender, bool installedOnly) {
    return friendsWhere(answer, withGender, [&](const platform::ObjectValue& entry, const std::string&) {
        return !installedOnly || isPlayer(entry);
    });
}

std::vector<FriendVO> requestCandidates(const platform::ObjectValue& answer, const std::vector<std::string>& filters,
                                        const std::vector<std::string>& suggested) {
    const bool users = std::find(filters.begin(), filters.end(), "app_users") != filters.end();
    const bool nonUsers = std::find(filters.begin(), filters.end(), "app_non_users") != filters.end();
    return friendsWhere(answer, false, [&](const platform::ObjectValue& entry, const std::string& id) {
        // An empty suggested list sets no limit; it does not mean that nobody is suitable.
        if (!suggested.empty() && std::find(suggested.begin(), suggested.end(), id) == suggested.end()) return false;
        const bool player = isPlayer(entry);
        // Each filter rejects one group: "app_users" alone drops the non-players, "app_non_users"
        // alone the players, and with neither named everyone passes.
        return !(users && !player) && !(nonUsers && player);
    });
}

std::optional<FriendVO> profileOf(const platform::ObjectValue& answer) {
    const std::string id = text(answer, "id");
    if (id.empty()) return std::nullopt;
    return FriendVO(id, text(answer, "name"), text(answer, "gender"), pictureOf(answer), text(answer, "first_name"),
                    text(answer, "last_name"), text(answer, "email"), text(answer, "birthday"));
}

std::optional<RequestResult> requestResultOf(std::string_view raw) {
    const auto parsed = platform::parseGraphText(raw);
    if (!parsed) return std::nullopt;
    return requestResultIn(*parsed);
}

std::optional<RequestResult> requestResultIn(const platform::ObjectValue& parsed) {
    if (!parsed.is_object()) return std::nullopt;
    const auto* to = list(parsed, "to");
    // A missing list gives no result at all, while an empty "to" list gives a result without
    // recipients.
    if (!to) return std::nullopt;
    RequestResult result;
    for (const auto& entry : *to) {
        if (entry.is_string()) result.recipients.push_back(entry.get<std::string>());
        else if (entry.is_number_integer()) result.recipients.push_back(entry.dump());
    }
    result.request = text(parsed, "request");
    return result;
}

std::optional<std::string> requestEntries(const RequestResult& result) {
    // Recipients are needed as well as the request id. With request "77" and recipients "5" and
    // "6" the text becomes "77_5,77_6".
    if (result.request.empty() || result.recipients.empty()) return std::nullopt;
    std::string out;
    for (const auto& recipient : result.recipients) {
        if (!out.empty()) out += ',';
        out += result.request + "_" + recipient;
    }
    return out;
}

std::vector<std::string> requestsOfApp(const platform::ObjectValue& answer, const std::string& appId) {
    std::vector<std::string> out;
    const auto* data = list(answer, "data");
    // The test for an empty appId matters: text() gives "" for an application without an id, which
    // would otherwise equal it and select foreign entries.
    if (!data || appId.empty()) return out;
    for (const auto& entry : *data) {
        const auto* application = field(entry, "application");
        if (!application || text(*application, "id") != appId) continue;
        // An id such as "12_34" is taken; one with a slash or a letter is passed over.
        const std::string id = text(entry, "id");
        // The id becomes a path: only the network's own form of one is taken.
        if (id.empty() || id.find_first_not_of("0123456789_") != std::string::npos) continue;
        out.push_back(id);
    }
    return out;
}

std::vector<std::string> missingReadPermissions(const platform::ObjectValue& answer) {
    // A permission without a row keeps this starting value, and if a permission has several rows
    // the last one decides. Only the status "granted" counts below, so an answer whose sole row
    // grants "email" yields just "user_birthday", and an answer without a list yields both names.
    std::string birthday = "no_requested";
    std::string email = "no_requested";
    if (const auto* data = list(answer, "data")) {
        for (const auto& row : *data) {
            const std::string permission = text(row, "permission");
            if (permission == "user_birthday") birthday = text(row, "status");
            else if (permission == "email") email = text(row, "status");
        }
    }
    std::vector<std::string> missing;
    if (birthday != "granted") missing.push_back("user_birthday");
    if (email != "granted") missing.push_back("email");
    return missing;
}

} // namespace zarrow::GraphReader
