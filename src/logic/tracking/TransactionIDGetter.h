#pragma once

#include "platform/object/ObjectValue.h"

#include <string>

namespace zarrow {

// The transaction id of a purchase record, as the build's store writes it.
class TransactionIDGetter {
public:
    // "" when the record lacks what the build reads.
    static std::string GetTransactionID(const platform::ObjectValue& transactionData);
};

} // namespace zarrow
