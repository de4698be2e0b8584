#pragma once

#include <stdexcept>
#include <string>

namespace zarrow {

// Map content that is missing or broken; the text names the file and the fault.
class MapContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zarrow
