#pragma once

#include "platform/backend/GameMessage.h"
#include "protocol/SyncMessages.h"

#include <optional>
#include <string>

namespace zarrow {

class Account;

// Writes the "sync" request from the account and merges the "syncAck" into it.
//
// Nothing is lost between the two: before a request goes out, what it reports (its id, the use counters, the lives
// and the lists) is kept in the account as the pending synchronisation. A request written while one is pending
// repeats that one's id and counters, so a server that already applied it answers without applying it twice. The
// merge takes the server's stocks and lives minus the use made since the request (the counters keep that
// remainder), keeps the better level results, merges achievements and completed books, keeps the lists edited
// since, and applies everything in one save. An acknowledgement of another id is dropped unread; a faulty one is
// rejected whole.
class SyncHelper {
public:
    enum class Outcome {
        Merged,
        // Merged, and the account holds what the server has not seen yet: another synchronisation should follow.
        MergedChangedSince,
        // Not the acknowledgement of the pending request (replayed, late, another account's).
        Dropped,
        // Not sound; nothing of it was applied.
        Rejected,
    };
    struct Result {
        Outcome outcome = Outcome::Dropped;
        // The acknowledgement's star-minigame values, when merged.
        int32_t quorMinStars = 0;
        int32_t quorSpentStars = 0;
        int32_t quorShots = 0;
        bool firstTime = false;
    };

    explicit SyncHelper(Account& account) : m_account(account) {}

    // The request for the current book, read from the account now; stores it as pending first.
    sync::SyncRequest writeSyncRequest();
    platform::GameMessage sendSyncRequest() { return writeSyncRequest().toMessage(); }
    Result handleSyncResponse(const platform::GameMessage& message);
    bool pending() const;

private:
    Account& m_account;
};

} // namespace zarrow
