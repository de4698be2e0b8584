/*
 * Loads a file into a string in 64 KiB chunks, checking the byte cap before each chunk is kept.
 */
#include "content/ToolFiles.h"

#include <fstream>
#include <stdexcept>

namespace zarrow::tools {

std::string readFile(const std::filesystem::path& path, size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::string data;
    char chunk[64 * 1024];
    // The last, short chunk makes read() fail, yet gcount() still reports its bytes.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        const auto got = static_cast<size_t>(in.gcount());
        // data never outgrows maxBytes, so this subtraction cannot wrap.
        if (got > maxBytes - data.size()) {
            throw std::runtime_error(path.string() + ": larger than " + std::to_string(maxBytes) + " bytes");
        }
        data.append(chunk, got);
    }
    if (in.bad()) throw std::runtime_error(path.string() + ": cannot be read");
    return data;
}

} // namespace zarrow::tools
