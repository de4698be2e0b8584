// Any reply type, picked by the input's first byte, with the fields of the frame that follows: its record reads
// only what its layout holds and writes back what it read; and the worker's handler, after a request, calls nobody
// for a faulty reply, and every reply ends the request it answers.
#include "logic/concrete/pio/handlers/ReplyHandlerSet.h"
#include "platform/device/LocalDatabase.h"
#include "platform/device/Settings.h"
#include "protocol/MessageTable.h"

#include "RereadCheck.h"

#include <cstdlib>
#include <iostream>

namespace {

struct Setup {
    Setup() {
        using namespace zarrow::platform;
        LocalDatabase::install(LocalDatabase::openInMemory());
        // No report address: nothing leaves the process.
        Settings::install(std::make_unique<Settings>([](const std::string&) { return std::optional<std::string>(); }));
        std::cerr.setstate(std::ios::failbit);
    }
};

// Sets a callback on the handler of its reply type; returns false for the handlers that take none.
template <class H>
bool arm(zarrow::ReplyHandler* handler, int& calls) {
    auto* typed = dynamic_cast<H*>(handler);
    if (!typed) return false;
    typed->setCurrentHandler([&calls](auto&&...) { ++calls; });
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    static Setup setup;
    if (size < 1) return 0;
    const auto& replies = MessageTable::replies();
    const ReplyRow& row = replies[data[0] % replies.size()];
    platform::GameMessage frame;
    try {
        frame = platform::decodeFrame(std::span<const uint8_t>(data + 1, size - 1), "fuzz");
    } catch (const platform::MessageFormatError&) {
        return 0;
    }
    platform::GameMessage message{std::string(row.type)};
    for (const platform::MessageField& field : frame.fields()) {
        std::visit([&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, double>) message.addNumber(value);
            else message.add(value);
        }, field);
    }

    zarrow::fuzz::checkReread(row.reread, row.fields, message);

    ReplyHandlerSet set;
    ReplyHandler* handler = set.find(std::string(row.type));
    // The synchronisation, the preparation and the message box have targets and readers of their own.
    if (!handler) return 0;
    int calls = 0;
    // Every callback shape the set holds.
    const bool armed = arm<EmptyReplyHandler>(handler, calls) || arm<BoolReplyHandler>(handler, calls) ||
                       arm<TextReplyHandler>(handler, calls) || arm<TextsReplyHandler>(handler, calls) ||
                       arm<ListenedReplyHandler>(handler, calls) || arm<StatsHandler>(handler, calls) ||
                       arm<GetLevelsHandler>(handler, calls) || arm<GetPlayerMaxScoreHandler>(handler, calls) ||
                       arm<GetSoundHandler>(handler, calls) || arm<GetPlayerAchivementsHandler>(handler, calls) ||
                       arm<GetPowerupsHandler>(handler, calls) || arm<QuorCouponsHandler>(handler, calls) ||
                       arm<UnlockGatesHandler>(handler, calls) || arm<RequestCurrentGateHandler>(handler, calls) ||
                       arm<LimitedTimeOfferHandler>(handler, calls) || arm<GetFyberRewardHandler>(handler, calls) ||
                       arm<GetGiftsCouponsHandler>(handler, calls) || arm<GetUnlockedBooksHandler>(handler, calls) ||
                       arm<GetPuzzlesHandler>(handler, calls) || arm<GetChestsDataHandler>(handler, calls) ||
                       arm<OpenChestHandler>(handler, calls) || arm<GetChallengeDataHandler>(handler, calls) ||
                       arm<GetShopItemsHandler>(handler, calls) || arm<FriendsProgressHandler>(handler, calls) ||
                       arm<GetLeaderboardHandler>(handler, calls) || arm<GetLeaderboardChallengeHandler>(handler, calls) ||
                       arm<GetStuckedFriendsHandler>(handler, calls) || arm<MergeHandler>(handler, calls) ||
                       arm<ValidationErrorHandler>(handler, calls);
    if (!armed) std::abort();
    handler->requestSent();
    handler->handleMessage(message);
    // The merge answers only once the account is prepared again, on a room this target does not have.
    if (handler->pending() && row.type != "mergeAccountAck" && row.type != "validationError") std::abort();
    if (calls > 1) std::abort();
    // A second delivery answers nothing.
    handler->handleMessage(message);
    if (calls > 1) std::abort();
    return 0;
}
