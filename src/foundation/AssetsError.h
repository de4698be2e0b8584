#pragma once

#include <stdexcept>

namespace zarrow {

// A registration from loaded content that found no content of the kind it needs.
class AssetsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zarrow
