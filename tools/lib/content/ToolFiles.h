#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

namespace zarrow::tools {

// The whole file as bytes; throws std::runtime_error naming the file when it cannot be read or holds more than
// `maxBytes` (read no further than that, so a device that never ends is refused too).
std::string readFile(const std::filesystem::path& path, size_t maxBytes = std::numeric_limits<size_t>::max());

} // namespace zarrow::tools
