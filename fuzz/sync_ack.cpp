// A synchronisation's acknowledgement merged into an account: a faulty or foreign one changes nothing.
#include "logic/LogicServices.h"
#include "logic/concrete/offline/SyncHelper.h"
#include "logic/concrete/offline/entities/Account.h"
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/LocalDatabase.h"

#include <cstdlib>
#include <iostream>

namespace {

// Database first, store second: EncryptedLocalStore is opened on LocalDatabase::i(), which is the
// database the line before has just installed.
struct Setup {
    Setup() {
        using namespace zarrow::platform;
        LocalDatabase::install(LocalDatabase::openInMemory());
        EncryptedLocalStore::install(EncryptedLocalStore::open(LocalDatabase::i()));
        std::cerr.setstate(std::ios::failbit);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    // A function-local static runs its constructor on the first input only, so later inputs in the
    // same process meet the same installed database and store.
    static Setup setup;
    platform::GameMessage message;
    try {
        message = platform::decodeFrame(std::span<const uint8_t>(data, size), "fuzz");
    } catch (const platform::MessageFormatError&) {
        return 0;
    }
    Account account;
    SyncHelper helper(account);
    const sync::SyncRequest request = helper.writeSyncRequest();
    // Half the inputs answer the request's own id, so the reader behind the id check is reached.
    if (size % 2 == 0 && message.size() > 0) {
        platform::GameMessage withId(message.type());
        // The loop stops one short, so the last field is dropped and request.syncId takes its
        // place: of three fields, 0 and 1 are copied and the id becomes the third.
        for (size_t k = 0; k + 1 < message.size(); ++k)
            std::visit([&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>) withId.addNumber(v);
                else withId.add(v);
            }, message.at(k));
        withId.add(request.syncId);
        message = withId;
    }
    // Taken after writeSyncRequest, so whatever writing the request does to the account is not
    // counted as a change made by the reply.
    const platform::ObjectValue before = account.currentData();
    const SyncHelper::Result result = helper.handleSyncResponse(message);
    const bool merged = result.outcome == SyncHelper::Outcome::Merged ||
                        result.outcome == SyncHelper::Outcome::MergedChangedSince;
    if (!merged && !(account.currentData() == before)) std::abort();
    if (merged && (account.timerNewLife() <= 0 || account.lives() < 0 || account.hammerPowerup() < 0)) std::abort();
    return 0;
}
