/*
 * Makes and checks password hashes with libsodium, keeping no state between calls. check() picks
 * the form by the salt: a non-empty one means the keyed hash, an empty one the Argon2id text. On
 * RightButRehash the caller is expected to call make() and store the result, as nothing is stored
 * here.
 */
#include "PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace zarrow::server {

static_assert(crypto_pwhash_OPSLIMIT_INTERACTIVE == 2 && crypto_pwhash_MEMLIMIT_INTERACTIVE == size_t(64) << 20,
              "the default cost is libsodium's interactive limits");

// "2:65536" gives 2 passes and 65536 * 1024 = 67108864 bytes.
std::optional<PasswordCost> PasswordCost::parse(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
    // Only the first colon is skipped, so a second one, a sign or a space is refused.
    for (size_t k = 0; k < text.size(); ++k)
        if (k != colon && (text[k] < '0' || text[k] > '9')) return std::nullopt;
    // At most 9 digits a side, so stoull cannot overflow.
    if (colon > 9 || text.size() - colon - 1 > 9) return std::nullopt;
    PasswordCost cost;
    cost.passes = std::stoull(text.substr(0, colon));
    cost.memoryBytes = size_t(std::stoull(text.substr(colon + 1))) * 1024;
    if (cost.passes < crypto_pwhash_OPSLIMIT_MIN || cost.passes > crypto_pwhash_OPSLIMIT_MAX ||
        cost.memoryBytes < crypto_pwhash_MEMLIMIT_MIN || cost.memoryBytes > crypto_pwhash_MEMLIMIT_MAX)
        return std::nullopt;
    return cost;
}

std::string PasswordHash::make(const std::string& password, const PasswordCost& cost) {
    char text[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(text, password.data(), password.size(), cost.passes, cost.memoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("no memory to hash a password");
    // The buffer ends in a NUL, so the string holds just the text, with its random salt and cost.
    return text;
}

std::vector<uint8_t> PasswordHash::previousForm(const std::vector<uint8_t>& salt, const std::string& password) {
    std::vector<uint8_t> hash(crypto_generichash_BYTES);
    crypto_generichash_state state;
    // The salt serves as the BLAKE2b key, the password as the message.
    crypto_generichash_init(&state, salt.data(), salt.size(), hash.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(password.data()), password.size());
    crypto_generichash_final(&state, hash.data(), hash.size());
    return hash;
}

PasswordHash::Check PasswordHash::check(const std::vector<uint8_t>& salt, const std::vector<uint8_t>& stored,
                                        const std::string& password, const PasswordCost& cost) {
    if (!salt.empty()) {
        const std::vector<uint8_t> given = previousForm(salt, password);
        // Sizes are compared first because sodium_memcmp reads given.size() bytes from both; its
        // time does not depend on where they differ.
        const bool right = stored.size() == given.size() && sodium_memcmp(stored.data(), given.data(), given.size()) == 0;
        return right ? Check::RightButRehash : Check::Wrong;
    }
    // The text form ends in its NUL inside the library's buffer size.
    if (stored.empty() || stored.size() >= crypto_pwhash_STRBYTES) return Check::Wrong;
    const std::string text(stored.begin(), stored.end());
    // An embedded NUL would make c_str() end early and only part of the stored value be checked.
    if (text.find('\0') != std::string::npos) return Check::Wrong;
    if (crypto_pwhash_str_verify(text.c_str(), password.data(), password.size()) != 0) return Check::Wrong;
    // Anything but 0, a failure to read the cost included, asks for a new hash.
    return crypto_pwhash_str_needs_rehash(text.c_str(), cost.passes, cost.memoryBytes) == 0 ? Check::Right
                                                                                          : Check::RightButRehash;
}

} // namespace zarrow::server
