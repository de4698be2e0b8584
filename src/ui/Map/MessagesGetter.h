#pragma once

#include "logic/concrete/pio/messages/MessageVO.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

// The kinds of the message box's entries that friends send each other, and a reader of the box for the inbox.
// One getter keeps every entry it has read, so a second read passes the first read's entries too.
class MessagesGetter {
public:
    static inline const std::string LIVES_REQUEST = "LiveRequest";
    static inline const std::string LIVES_RESPONSE = "LiveResponse";
    static inline const std::string POWERUPS_REQUEST = "PowerupRequest";
    static inline const std::string POWERUPS_RESPONSE = "PowerupResponse";
    static inline const std::string UNLOCK_GATE_REQUEST = "UnlockGateRequest";
    static inline const std::string UNLOCK_GATE_RESPONSE = "UnlockGateResponse";
    // The six kinds in the order the inbox badge counts them.
    static const std::vector<std::string>& kinds();

    using Callback = std::function<void(const std::vector<MessageVO>&)>;

    explicit MessagesGetter(bool markAsRead) : m_markAsRead(markAsRead) {}

    // Reads the box; the callback gets every entry read so far. Without a message box nothing calls back.
    void getMessagesWithFriendsData(Callback callback);

    // Field `index` (from 0) of an entry's ";"-separated data; empty when it has fewer fields.
    static std::string field(const MessageVO& message, size_t index);
    // The answer to a request entry: its response kind, with the chosen field as the whole data, to the requester.
    // Null for an entry that is no request.
    static std::optional<MessageVO> answerTo(const MessageVO& request, const std::string& requesterId);

    const std::vector<MessageVO>& messages() const { return m_state->messages; }

private:
    // Shared with a read under way, which may answer after the getter is gone.
    struct State {
        Callback callback;
        std::vector<MessageVO> messages;
    };
    bool m_markAsRead;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace zarrow
