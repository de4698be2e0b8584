// The story-post file as the facade reads it, and a post of every story event it may serve.
#include "logic/concrete/platform/GameAction.h"
#include "platform/object/Xml.h"
#include "services/ActionsDetails.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    ActionsDetails details;
    try {
        details.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const platform::XmlError&) {
        return 0;
    }
    // No graph client: each row is picked and filled, and the post ends unposted.
    GameAction action("1", "[Player] Ana", nullptr, "zarrowgame");
    for (uint32_t level = 0; level < 40; ++level) action.callOpenGraph(OGEventWinLevel(level), details, nullptr);
    for (uint32_t type : {1u, 2u}) action.callOpenGraph(OGEventAskFriend(type), details, nullptr);
    if (details.hasScene(3)) (void)action.withPlayer(details.getScene(3).title);
    return 0;
}
