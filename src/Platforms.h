#pragma once

#include <string>

namespace zarrow {

// The platform names that Constants::PLATFORM is compared with. Phone behaviour tests IOS and ANDROID; web-only
// behaviour tests FACEBOOK.
class Platforms {
public:
    static inline const std::string IOS = "IOS";
    static inline const std::string TESTER_APP = "testerApp";
    static inline const std::string FACEBOOK = "Facebook";
    static inline const std::string ANDROID = "Android";
};

} // namespace zarrow
