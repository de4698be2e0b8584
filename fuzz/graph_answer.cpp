// A social network's answer as the facade reads it: a profile, a friends list, a request dialog's result, the
// game's requests and the permission rows. Whatever it holds, the readers give values or nothing, never a crash.
#include "logic/concrete/platform/GraphReader.h"
#include "platform/social/GraphClient.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    using namespace zarrow;
    if (const auto result = GraphReader::requestResultOf(text)) (void)GraphReader::requestEntries(*result);
    const auto answer = platform::parseGraphText(text);
    if (!answer) return 0;
    (void)GraphReader::friendsOf(*answer, true);
    (void)GraphReader::friendsOf(*answer, false, true);
    (void)GraphReader::profileOf(*answer);
    for (const auto& id : GraphReader::requestsOfApp(*answer, "4242")) {
        // The ids become paths: none may leave the request's own path.
        if (id.find('/') != std::string::npos || id.find('.') != std::string::npos) __builtin_trap();
    }
    (void)GraphReader::missingReadPermissions(*answer);
    return 0;
}
