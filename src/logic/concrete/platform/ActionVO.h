#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

namespace platform {
class XmlElement;
}

// One row of the story-post file: the object to post and the action on it.
class ActionVO {
public:
    int32_t index = 0;
    std::string action;
    std::string objType;
    std::string title;
    std::string description;
    std::string image;

    static ActionVO fromXML(const platform::XmlElement& row);
};

} // namespace zarrow
