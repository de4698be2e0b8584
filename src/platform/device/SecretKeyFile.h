#pragma once

#include "platform/device/LocalDatabase.h"
#include "platform/device/SecretKey.h"

#include <filesystem>
#include <optional>

namespace zarrow::platform {

// A key file that cannot serve: wrong size, open to other users, not a plain file, unreadable. It is reported and left
// exactly as it is, since replacing it would make every value sealed with the right key unreadable.
class SecretKeyError : public StoreError {
public:
    using StoreError::StoreError;
};

// The encrypted store's key in a file of its own: 32 raw bytes, mode 0600, owned by the user.
class SecretKeyFile {
public:
    // The key in `path`; when there is no file yet, a new random key written there first. Throws SecretKeyError.
    static SecretKey loadOrCreate(const std::filesystem::path& path);
    // The key in `path`, or none when there is no such file. Throws SecretKeyError for a file that cannot serve.
    static std::optional<SecretKey> load(const std::filesystem::path& path);
    // Writes a new random key to `path`, never over an existing file (the file appears whole or not at all); returns
    // false, writing nothing, when `path` already exists.
    static bool create(const std::filesystem::path& path);
};

} // namespace zarrow::platform
