#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zarrow::platform {

// MD5 digests as 32 lowercase hexadecimal digits. Used for content checksums and request hashes, which the other
// side computes the same way; not for anything that must resist forgery.
class Md5 {
public:
    static std::string hex(std::span<const uint8_t> bytes);
    static std::string hex(std::string_view text);
};

} // namespace zarrow::platform
