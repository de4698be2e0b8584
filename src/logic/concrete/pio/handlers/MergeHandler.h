#pragma once

#include "logic/concrete/pio/handlers/ReplyHandler.h"
#include "platform/core/Lifetime.h"

#include <memory>
#include <string>

namespace zarrow {

// "mergeAccountAck", acted on whether or not a callback waits: the merged social id becomes the push user and the
// push service starts; then, when a merge was asked on a room, the account is prepared again on it, and only
// after that does the waiting callback run. No field is read.
class MergeHandler : public PendingReplyHandler<> {
public:
    MergeHandler() : PendingReplyHandler(std::string(protocol::MergeAccountAck::TYPE)) {}

    void setServiceRoom(std::shared_ptr<platform::RoomConnection> room) { m_serviceRoom = std::move(room); }
    void setFbId(std::string id) { m_fbId = std::move(id); }
    const std::shared_ptr<platform::RoomConnection>& serviceRoom() const { return m_serviceRoom; }

protected:
    void deliver(const platform::GameMessage& message) override { merged(); }
    void unasked(const platform::GameMessage& message) override { merged(); }

private:
    void merged();

    std::shared_ptr<platform::RoomConnection> m_serviceRoom;
    std::string m_fbId;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
