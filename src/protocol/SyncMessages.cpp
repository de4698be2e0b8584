/*
 * Lets a caller partway through a message read a gate list, capped at MAX_LIST.
 */
#include "protocol/SyncMessages.h"

namespace zarrow::sync {

std::vector<Gate> readGates(platform::MessageReader& reader) {
    std::vector<Gate> gates;
    protocol::List<protocol::Nested<Gate>>{{}, MAX_LIST}.read(reader, gates);
    return gates;
}

} // namespace zarrow::sync
