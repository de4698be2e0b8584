#pragma once

#include "DynamicCache/PathProcessor.h"

#include <optional>
#include <string>

namespace zarrow {

// Local-files mode's last source: the path itself, relative to the page or the application. A path that would leave
// that folder (absolute, "..", empty segments, NUL bytes) is not served.
class RelativePathProcessor : public PathProcessor {
public:
    std::optional<std::string> changePath(const std::string& path) override;
};

} // namespace zarrow
