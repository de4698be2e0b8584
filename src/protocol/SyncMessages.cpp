#include "protocol/SyncMessages.h"

namespace zarrow::sync {

namespace {

template <class T>
std::vector<T> readList(platform::MessageReader& reader) {
    std::vector<T> out;
    protocol::List<protocol::DefaultKind<T>>{{}, MAX_LIST}.read(reader, out);
    return out;
}

} // namespace

std::vector<Gate> readGates(platform::MessageReader& reader) { return readList<Gate>(reader); }

void writeGates(platform::GameMessage& message, const std::vector<Gate>& gates) {
    protocol::List<protocol::Nested<Gate>>{}.write(message, gates);
}

std::vector<Region> readRegionList(platform::MessageReader& reader) { return readList<Region>(reader); }
std::vector<std::string> readTextList(platform::MessageReader& reader) { return readList<std::string>(reader); }
std::vector<StreakEntry> readStreakList(platform::MessageReader& reader) { return readList<StreakEntry>(reader); }
std::vector<Puzzle> readPuzzleList(platform::MessageReader& reader) { return readList<Puzzle>(reader); }

} // namespace zarrow::sync
