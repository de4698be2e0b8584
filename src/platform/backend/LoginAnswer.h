#pragma once

#include "platform/backend/Backend.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace zarrow::platform {

// What the backend's log-in and registration answer: the user id and the session token of the room service.
struct LoginSession {
    std::string userId;
    std::string token;
    // The social log-in's verified social user id; "" for the other log-ins.
    std::string socialUserId;
};

// Reads an answer of "/register" or "/connect": status 200 with {"userId", "token"}, or an error status with
// {"error": "UnknownUser" | "InvalidPassword" | other} (Refused); a status of 500 or more is a Network error.
// Anything else is a Protocol error. Never throws.
std::variant<LoginSession, BackendError> readLoginAnswer(int32_t status, std::string_view body);

// The JSON body of a log-in or registration; the password travels only here.
std::string loginBody(const Backend::Login& login);
// The body of a social log-in; the access token travels only here.
std::string socialLoginBody(const Backend::SocialLogin& login);

} // namespace zarrow::platform
