// A stats reply from the server, as the worker's handler takes it: the handler calls back exactly when the stats
// record reads the reply, with a life interval above 0 and no negative lives, and a faulty one calls nobody.
#include "logic/concrete/pio/handlers/StatsHandler.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    platform::GameMessage message;
    try {
        message = platform::decodeFrame(std::span<const uint8_t>(data, size), "fuzz");
    } catch (const platform::MessageFormatError&) {
        return 0;
    }
    bool sound = true;
    try {
        protocol::readBody<StatsHandler::Reply>(message);
    } catch (const platform::MessageFormatError&) {
        sound = false;
    }
    StatsHandler handler;
    bool called = false;
    handler.setCurrentHandler([&](const StatsVO& stats) {
        called = true;
        if (stats.freeLifeTime() <= 0 || stats.hearts() < 0) std::abort();
    });
    handler.requestSent();
    handler.handleMessage(message);
    if (handler.pending() || called != sound) std::abort();
    return 0;
}
