/*
 * Runs the bytes through OpenSSL's EVP digest interface and spells the result out in hexadecimal;
 * the text form passes its bytes to the span form unchanged.
 */
#include "platform/core/Md5.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace zarrow::platform {

std::string Md5::hex(std::span<const uint8_t> bytes) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
        throw std::runtime_error("MD5 digest failed");
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int k = 0; k < length; ++k) {
        // High half first, so the byte 0x3F becomes "3f" and the 16 bytes of a digest give 32
        // digits, leading zeros included.
        out.push_back(kDigits[digest[k] >> 4]);
        out.push_back(kDigits[digest[k] & 0xF]);
    }
    return out;
}

std::string Md5::hex(std::string_view text) {
    return hex(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

} // namespace zarrow::platform
