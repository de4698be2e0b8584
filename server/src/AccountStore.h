#pragma once

#include "ServerAccount.h"
#include "platform/device/LocalDatabase.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zarrow::server {

// The server's users and accounts in SQLite through the project's local database (WAL, synchronous FULL): one
// user per name with a salted hash of the password, one account record per user, and the error log. Not safe for
// use from two threads at once; the server holds one lock around it.
class AccountStore {
public:
    enum class LoginResult { Ok, UnknownUser, InvalidPassword, Exists };

    // In `directory`, or in memory when it is empty.
    explicit AccountStore(const std::filesystem::path& directory);

    // A new user with that name and password; Exists when the name is taken.
    LoginResult registerUser(const std::string& name, const std::string& password, std::string& userId);
    LoginResult checkUser(const std::string& name, const std::string& password, std::string& userId);

    std::optional<std::string> userIdOf(const std::string& name);
    // The account of the user, made when missing.
    ServerAccount account(const std::string& userId);
    // Stores the account in one transaction.
    void save(const ServerAccount& account);
    void logError(const std::string& userId, const std::string& source, const std::string& message,
                  const std::string& trace);
    size_t errorCount();

private:
    std::unique_ptr<platform::LocalDatabase> m_db;
};

} // namespace zarrow::server
