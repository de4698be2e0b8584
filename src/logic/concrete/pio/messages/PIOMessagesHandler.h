#pragma once

#include "logic/concrete/pio/handlers/ReplyHandler.h"
#include "logic/concrete/pio/messages/MessageVO.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

// The client of the player's message box on the service room: send, list, remove and count, each with one pending
// callback that a second call replaces. A new one is made at every join of the room; after destroy() nothing is
// sent and nothing calls back.
class PIOMessagesHandler {
public:
    using Callback = std::function<void()>;
    using MessagesCallback = std::function<void(const std::vector<MessageVO>&)>;
    using CountCallback = std::function<void(int32_t)>;

    explicit PIOMessagesHandler(std::shared_ptr<platform::RoomConnection> room);
    ~PIOMessagesHandler();
    PIOMessagesHandler(const PIOMessagesHandler&) = delete;
    PIOMessagesHandler& operator=(const PIOMessagesHandler&) = delete;

    void sendMessages(const std::vector<MessageVO>& messages, Callback callback);
    // The flag travels to the server unchanged.
    void getMessages(bool markAsRead, MessagesCallback callback);
    void removeMessages(const std::vector<MessageVO>& messages, Callback callback);
    void getMessagesCount(const std::vector<std::string>& kinds, CountCallback callback);
    void destroy();

    // The entries of a "getMessagesAck"; throws platform::MessageFormatError naming the field at fault.
    static std::vector<MessageVO> readMessages(const platform::GameMessage& message);

private:
    struct Obtained : RecordReplyHandler<protocol::GetMessagesAck, const std::vector<MessageVO>&> {
        void received(Reply reply) override { answer(entriesOf(std::move(reply))); }
    };
    struct Count : RecordReplyHandler<protocol::GetMessagesCountAck, int32_t> {
        void received(Reply reply) override { answer(reply.count); }
    };

    static std::vector<MessageVO> entriesOf(protocol::GetMessagesAck reply);

    template <class Handler, class Cb>
    void request(Handler& handler, Cb callback, const platform::GameMessage& message);
    std::vector<ReplyHandler*> handlers();

    std::shared_ptr<platform::RoomConnection> m_room;
    EmptyReplyHandler<protocol::SendMessagesAck> m_sent;
    Obtained m_obtained;
    EmptyReplyHandler<protocol::RemoveMessagesAck> m_removed;
    Count m_count;
};

} // namespace zarrow
