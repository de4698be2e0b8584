#pragma once

#include "protocol/SyncMessages.h"

#include <string>
#include <vector>

namespace zarrow {

class Account;

// Stores the gates block of a synchronisation's acknowledgement as the book's gates; making the records recounts the
// player's keys. The touchable flag is not stored.
class GatesSyncHelper {
public:
    static void saveGatesData(Account& account, const std::string& book, const std::vector<sync::Gate>& gates);
};

} // namespace zarrow
