/*
 * Builds, prints and copies a person record; the copy leaves out what a screen attached.
 */
#include "logic/FriendVO.h"

namespace zarrow {

// In the initializers the name inside the parentheses is the parameter, not the member.
FriendVO::FriendVO(std::string id, std::string name, std::string gender, std::string pictureUrl,
                   std::string firstName, std::string lastName, std::string email, std::string birthday)
    : id(std::move(id)), name(std::move(name)), gender(std::move(gender)), pictureUrl(std::move(pictureUrl)),
      firstName(std::move(firstName)), lastName(std::move(lastName)), email(std::move(email)),
      birthday(std::move(birthday)) {}

std::string FriendVO::toString() const { return id + ", " + name + ", " + pictureUrl; }

FriendVO FriendVO::clone() const {
    FriendVO copy = *this;
    copy.data.reset();
    return copy;
}

} // namespace zarrow
