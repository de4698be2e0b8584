#pragma once

#include <stdexcept>
#include <string>

namespace zarrow {

// A layout descriptor (or a clip node handed to the parser) that breaks the format. The message names the node by
// its path of names and the fault.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zarrow
