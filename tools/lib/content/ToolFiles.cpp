#include "content/ToolFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zarrow::tools {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace zarrow::tools
