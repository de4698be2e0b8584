#pragma once

#include "platform/object/ObjectValue.h"

#include <string>

namespace zarrow {

class Account;

// Turns the gate data of earlier record forms into the current gate entries of a book: a version 2.0 gate list,
// a list of opened gate numbers, or nothing (a new account), which gives the book's four default gates.
class GatesAccountHelper {
public:
    // `record` is the account's loaded record.
    static void adaptGatesToThisVersion(Account& account, platform::ObjectValue& record, const std::string& book);
};

} // namespace zarrow
