#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarrow::server {

// What one password hash costs: Argon2id's passes and memory. The default is libsodium's interactive limits; tests
// and benchmarks lower it (`--hash-cost`).
struct PasswordCost {
    unsigned long long passes = 2;
    size_t memoryBytes = size_t(64) << 20;

    // "PASSES:KIB", such as "2:65536" (the default) or "1:8" (the least libsodium takes); none for anything else.
    static std::optional<PasswordCost> parse(const std::string& text);
};

// Stored password hashes: Argon2id in libsodium's text form ("$argon2id$..."), salt and cost inside it. The form
// that came before (a 16-byte salt kept apart and a keyed BLAKE2b of the password) is still checked, once: a right
// password in it is hashed again in the new form.
class PasswordHash {
public:
    enum class Check { Wrong, Right, RightButRehash };

    // Throws std::runtime_error when the hash cannot be made (no memory for it).
    static std::string make(const std::string& password, const PasswordCost& cost);
    // `salt` is empty for the Argon2id form. RightButRehash: the password is right and its hash is of the old form
    // or of another cost, so a new one is due.
    static Check check(const std::vector<uint8_t>& salt, const std::vector<uint8_t>& stored, const std::string& password,
                       const PasswordCost& cost);
    // The form that came before; what old databases hold.
    static std::vector<uint8_t> previousForm(const std::vector<uint8_t>& salt, const std::string& password);
};

} // namespace zarrow::server
