#pragma once

#include "platform/object/ObjectValue.h"

#include <optional>
#include <string>

namespace zarrow {

// A person of the social network (the player or a friend) as the platform facade reports them. An empty text is an
// absent value: gender when the request did not ask for it, and the four fields only the player's own profile has.
class FriendVO {
public:
    FriendVO() = default;
    FriendVO(std::string id, std::string name, std::string gender, std::string pictureUrl, std::string firstName = {},
             std::string lastName = {}, std::string email = {}, std::string birthday = {});

    // The plain social id; the game server and friend messages prefix it with "fb".
    std::string id;
    std::string name;
    std::string gender;
    std::string pictureUrl;
    std::string firstName;
    std::string lastName;
    std::string email;
    std::string birthday;
    // What a screen attaches (the picker keeps a friend's stuck record here); absent at construction.
    std::optional<platform::ObjectValue> data;

    // id, name and pictureUrl joined by ", ".
    std::string toString() const;
    // Every field but data, which the copy does not carry.
    FriendVO clone() const;
};

} // namespace zarrow
