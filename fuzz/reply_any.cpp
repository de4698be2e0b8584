// Any reply type, picked by the input's first byte, with the fields of the frame that follows: its record reads
// only what its layout holds and writes back what it read; and the worker's handler, after a request, calls back
// exactly when the record reads the reply, once, and every reply ends the request it answers.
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

    const bool sound = zarrow::fuzz::checkReread(row.reread, row.fields, message);

    ReplyHandlerSet set;
    int calls = 0;
    ReplyHandler* handler = nullptr;
    set.forEach([&](auto& h) {
        if (h.replyType() != row.type) return;
        h.setCurrentHandler([&calls](auto&&...) { ++calls; });
        handler = &h;
    });
    // The synchronisation, the preparation and the message box have targets and readers of their own.
    if (!handler) return 0;
    handler->requestSent();
    handler->handleMessage(message);
    // The merge answers only once the account is prepared again, on a room this target does not have; the
    // validation error calls nobody and shows its message whatever the reply holds.
    const bool ownRoad = row.type == "mergeAccountAck" || row.type == "validationError";
    if (!ownRoad && (handler->pending() || calls != (sound ? 1 : 0))) std::abort();
    if (calls > 1) std::abort();
    // A second delivery answers nothing.
    handler->handleMessage(message);
    if (calls > 1) std::abort();
    return 0;
}
