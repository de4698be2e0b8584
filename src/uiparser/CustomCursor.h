#pragma once

#include <string>

namespace zarrow {

// The mouse cursor: AUTO names the default cursor, current() the one shown now. Controls show HAND over themselves.
class CustomCursor {
public:
    static inline std::string AUTO = "auto";
    static inline const std::string HAND = "button";

    // Stores the default cursor's name; with applyNow it is also shown at once.
    static void setAuto(const std::string& name, bool applyNow = false);
    static const std::string& current();
    static void setCurrent(const std::string& name);
    // Back to "auto", for tests.
    static void reset();
};

} // namespace zarrow
