#pragma once

#include <filesystem>
#include <string>

namespace zarrow::tools {

// The whole file as bytes; throws std::runtime_error naming the file when it cannot be read.
std::string readFile(const std::filesystem::path& path);

} // namespace zarrow::tools
