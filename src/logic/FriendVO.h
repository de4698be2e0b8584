#pragma once

#include <string>

namespace zarrow {

// A person of the social network as its platform facade reports them.
class FriendVO {
public:
    // The plain social id.
    std::string id;
    std::string name;
    std::string pictureUrl;
    std::string gender;
    std::string email;
    std::string firstName;
    std::string lastName;
    std::string birthday;
};

} // namespace zarrow
