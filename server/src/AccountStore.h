#pragma once

#include "PasswordHash.h"
#include "ServerAccount.h"
#include "platform/device/LocalDatabase.h"

#include <filesystem>
#include <functional>
#include <vector>
#include <memory>
#include <optional>
#include <string>

namespace zarrow::server {

// One entry of a player's message box, with what only the server sees: the code that ties a request to its answer
// and an answer to its credit, and what the credit is for.
struct BoxEntry {
    enum State : int32_t { Open = 0, Answered = 1, Accepted = 2 };
    int64_t id = 0;
    // The recipient's social id, plain; the sender as "fb" and theirs.
    std::string recipient;
    std::string sender;
    std::string kind;
    std::string data;
    bool read = false;
    std::string code;
    int32_t state = Open;
    // The user id of the account that sent the entry.
    std::string senderUser;
    std::string book;
    int32_t gate = 0;
    std::string booster;
    int64_t created = 0;
};

// A coupon the server issued for one gift from one player to another.
struct GiftCoupon {
    std::string code;
    std::string giverUser;
    std::string recipient; // "fb" and the recipient's social id
    std::string giftType;
    std::string giftSubType;
    bool used = false;
    int64_t created = 0;
};

// The server's users and accounts in SQLite through the project's local database (WAL, synchronous FULL): one
// user per name with an Argon2id hash of the password, one account record per user, the error log and the issue
// reports, each of those two kept to its newest entries. Not safe for use from two threads at once; the server
// holds one lock around it.
class AccountStore {
public:
    enum class LoginResult { Ok, UnknownUser, InvalidPassword, Exists };

    struct Options {
        PasswordCost passwordCost;
        // A damaged database with no sound copy to restore gives way to an empty one; otherwise the store does
        // not open.
        bool newDatabase = false;
        size_t maxErrorLog = 10000;
        size_t maxIssueReports = 10000;
    };

    // The longest texts an error-log entry keeps of what the game sent.
    static constexpr size_t MAX_SOURCE = 256;
    static constexpr size_t MAX_ERROR_MESSAGE = 4096;
    static constexpr size_t MAX_TRACE = 8192;

    // In `directory`, or in memory when it is empty. Throws platform::StoreError when the database cannot serve.
    explicit AccountStore(const std::filesystem::path& directory);
    AccountStore(const std::filesystem::path& directory, const Options& options);

    // What a damaged database found at the open became (set aside, and the copy that replaced it); none when the
    // database opened sound.
    const std::optional<platform::DatabaseSetAside>& setAside() const { return m_db->setAside(); }
    // Copies the database beside it as the generation to come back to (LocalDatabase::keepGoodCopy).
    void keepGoodCopy() { m_db->keepGoodCopy(); }
    const std::filesystem::path& directory() const { return m_db->directory(); }
    const Options& options() const { return m_options; }

    // A user's stored password: `salt` is empty for the Argon2id form.
    struct StoredPassword {
        std::vector<uint8_t> salt;
        std::vector<uint8_t> hash;
        std::string userId;
    };
    std::optional<StoredPassword> storedPassword(const std::string& name);
    // A new user with a hash made by PasswordHash; false (nothing written) when the name is taken.
    bool addUser(const std::string& name, const std::string& hash, std::string& userId);
    // Replaces a user's password hash, unless it changed since `previous` was read.
    void replacePassword(const std::string& name, const StoredPassword& previous, const std::string& hash);

    // A new user with that name and password; Exists when the name is taken. Hashes under no lock of the caller's
    // choosing: the server's own road hashes outside its lock with the calls above.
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

    // Runs body in one transaction; calls inside it join.
    void transaction(const std::function<void()>& body);
    // The database, for the tables of the server's other stores (the payment vault's credits), which join its
    // transactions.
    platform::LocalDatabase& database() { return *m_db; }

    // The account that a social id is bound to; the binding moves to the last account that merged it.
    std::optional<std::string> userOfSocialId(const std::string& socialId);
    void bindSocialId(const std::string& socialId, const std::string& userId);

    // Message box: entries addressed to a social id, oldest first.
    int64_t addEntry(const BoxEntry& entry);
    std::vector<BoxEntry> entriesOf(const std::string& recipient);
    std::optional<BoxEntry> entry(int64_t id);
    // The entry of this recipient carrying the code and of that kind, if any.
    std::optional<BoxEntry> entryWithCode(const std::string& recipient, const std::string& kind, const std::string& code);
    void setEntryState(int64_t id, int32_t state);
    void markRead(const std::string& recipient);
    // Removes the recipient's entry of that id and kind; false when there is none.
    bool removeEntry(const std::string& recipient, int64_t id, const std::string& kind);
    // Entries the recipient got from that sender, of that kind, not yet answered or accepted.
    size_t openEntries(const std::string& recipient, const std::string& sender, const std::string& kind);

    void addCoupon(const GiftCoupon& coupon);
    std::optional<GiftCoupon> coupon(const std::string& code);
    void useCoupon(const std::string& code);
    // The coupons this giver got for that recipient and gift type since `since` (seconds).
    size_t couponsSince(const std::string& giverUser, const std::string& recipient, const std::string& giftType,
                        int64_t since);

    // Issue reports relayed from the game.
    void addIssueReport(const std::string& subject, const std::string& description);
    size_t issueReportCount();

private:
    Options m_options;
    std::unique_ptr<platform::LocalDatabase> m_db;
};

} // namespace zarrow::server
