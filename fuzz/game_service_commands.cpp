// The stored game-service commands ("GSCommands", an encoded record): each entry a command that writes back the
// same plain form, or dropped; a record of another shape reads as no commands.
#include "platform/object/ObjectValue.h"
#include "services/GameServiceCommand.h"
#include "services/GameServiceCommandsQueue.h"

#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    platform::ObjectValue stored;
    try {
        stored = platform::decodeObject(std::span<const uint8_t>(data, size), "GSCommands");
    } catch (const platform::ObjectFormatError&) {
        return 0;
    }
    const platform::ObjectValue list = GameServiceCommandsQueue::commandList(stored);
    if (!list.is_array()) std::abort();
    for (const platform::ObjectValue& entry : list) {
        auto command = GameServiceCommand::createCommand(entry);
        if (!command) continue;
        auto again = GameServiceCommand::createCommand(command->toPlainObject());
        if (!again || again->toPlainObject() != command->toPlainObject()) std::abort();
    }
    return 0;
}
