#pragma once

#include <stdexcept>
#include <string>

namespace zarrow::platform {

// A sound that cannot be decoded; the message is "<source>: <fault>".
class SoundError : public std::runtime_error {
public:
    SoundError(const std::string& source, const std::string& fault) : std::runtime_error(source + ": " + fault) {}
};

} // namespace zarrow::platform
