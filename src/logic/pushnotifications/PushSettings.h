#pragma once

#include <string>

namespace zarrow {

// The push provider's settings; the secret and the credentials are never logged.
struct PushSettings {
    static inline const std::string APP_KEY = "PUSH_APP_KEY";
    static inline const std::string APP_SECRET = "PUSH_APP_SECRET";
    static inline const std::string SENDER_ID = "PUSH_SENDER_ID";
    // The phone provider's REST base address, ending in "/".
    static inline const std::string REST_URL = "PUSH_REST_URL";
};

} // namespace zarrow
