/*
 * Reads the message box into a list that the pending read shares, and builds the answer to a
 * friend's request. An entry's data is text split by semicolons, which field cuts and answerTo
 * draws on.
 */
#include "ui/Map/MessagesGetter.h"

#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/pio/messages/PIOMessagesHandler.h"

namespace zarrow {

const std::vector<std::string>& MessagesGetter::kinds() {
    static const std::vector<std::string> all = {LIVES_REQUEST,     LIVES_RESPONSE,      POWERUPS_REQUEST,
                                                 POWERUPS_RESPONSE, UNLOCK_GATE_REQUEST, UNLOCK_GATE_RESPONSE};
    return all;
}

void MessagesGetter::getMessagesWithFriendsData(Callback callback) {
    m_state->callback = std::move(callback);
    LogicFacade* facade = Zarrow::i().playerIO();
    std::shared_ptr<PIOMessagesHandler> box = facade ? facade->persistentMessagesHandler() : nullptr;
    if (!box) return;
    // The lambda holds the state and not the getter. The callback sits in that state too, so a
    // newer call replaces it even for a read still under way.
    box->getMessages(m_markAsRead, [state = m_state](const std::vector<MessageVO>& entries) {
        state->messages.insert(state->messages.end(), entries.begin(), entries.end());
        if (state->callback) state->callback(state->messages);
    });
}

// Skips index separators, then takes the text up to the next one or to the end. For "a;b;c" and
// index 1, start is 2 and end is 3, which gives "b".
std::string MessagesGetter::field(const MessageVO& message, size_t index) {
    const std::string& data = message.messageData();
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) {
        start = data.find(';', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    const size_t end = data.find(';', start);
    return data.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::optional<MessageVO> MessagesGetter::answerTo(const MessageVO& request, const std::string& requesterId) {
    std::optional<MessageVO> answer;
    // A powerup request is answered with its field 2, the other two requests with field 1. A
    // response kind matches nothing and yields no answer.
    if (request.messageType() == LIVES_REQUEST) answer.emplace(LIVES_RESPONSE, field(request, 1));
    else if (request.messageType() == POWERUPS_REQUEST) answer.emplace(POWERUPS_RESPONSE, field(request, 2));
    else if (request.messageType() == UNLOCK_GATE_REQUEST) answer.emplace(UNLOCK_GATE_RESPONSE, field(request, 1));
    if (answer) answer->setTo(requesterId);
    return answer;
}

} // namespace zarrow
