// A message of the player's box as the inbox reads it: its kind and data fields, the answer a request gets, and a
// sender's name as a row shows it.
#include "foundation/StringUtil.h"
#include "ui/Map/MessagesGetter.h"
#include "ui/MessageSlot.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto cut = text.find('\n');
    const std::string kind = text.substr(0, cut);
    const std::string body = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    const MessageVO message(kind, body);
    const auto fields = StringUtil::split(body, ';');
    if (fields.empty()) __builtin_trap();
    (void)MessagesGetter::field(message, 1);
    if (const auto reply = MessagesGetter::answerTo(message, "55")) {
        // A response carries one field of the request, never more.
        if (reply->messageData().find(';') != std::string::npos) __builtin_trap();
    }
    (void)MessageSlot::boosterFrame(fields.size() > 1 ? fields[1] : "");
    const std::string shown = MessageSlot::shortName(body);
    if (shown.size() > body.size() + 3) __builtin_trap();
    return 0;
}
