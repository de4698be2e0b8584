#pragma once

#include <string>

namespace zarrow {

// Sends an error to the server's log through the logic facade; never raises.
class PIOErrorReporter {
public:
    static void reportException(const std::string& message, const std::string& error);
};

} // namespace zarrow
