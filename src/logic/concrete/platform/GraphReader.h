#pragma once

#include "logic/FriendVO.h"
#include "platform/object/ObjectValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarrow {

// Reads the social network's answers. Every answer comes from outside: a missing or ill-typed field reads as
// absent, a malformed entry is skipped, and nothing here throws.
namespace GraphReader {

// A field as text: a text as it is, a whole number in decimals, anything else "".
std::string text(const platform::ObjectValue& object, std::string_view key);
// picture.data.url, or "".
std::string pictureOf(const platform::ObjectValue& entry);
// Whether the answer carries a list under "data".
bool hasList(const platform::ObjectValue& answer);
// One friend per entry of "data" that has an id, in order; gender only when asked for.
std::vector<FriendVO> friendsOf(const platform::ObjectValue& answer, bool withGender, bool installedOnly = false);
// The friends a request may go to under the request's filters: "app_users" keeps the players of the game,
// "app_non_users" the others; with suggested ids, only those.
std::vector<FriendVO> requestCandidates(const platform::ObjectValue& answer, const std::vector<std::string>& filters,
                                        const std::vector<std::string>& suggested);
// The player's own profile; none without an id.
std::optional<FriendVO> profileOf(const platform::ObjectValue& answer);

struct RequestResult {
    std::vector<std::string> recipients;
    // The request's id; "" when the result has none.
    std::string request;
};
// A request dialog's result: none when the text is no JSON object or has no "to" list.
std::optional<RequestResult> requestResultOf(std::string_view text);
// The same, from an answer already read.
std::optional<RequestResult> requestResultIn(const platform::ObjectValue& result);
// The entries "request id" + "_" + recipient for the result, joined by ","; none without a request id.
std::optional<std::string> requestEntries(const RequestResult& result);

// The ids of the game's own pending requests: the entries of "data" whose application's id is appId.
std::vector<std::string> requestsOfApp(const platform::ObjectValue& answer, const std::string& appId);

// The permission rows' statuses of "user_birthday" and "email" ("no_requested" when absent), in that order.
std::vector<std::string> missingReadPermissions(const platform::ObjectValue& answer);

} // namespace GraphReader

} // namespace zarrow
