#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

// One entry of the player's message box: a friend's request or gift. The data's fields are separated by ";".
class MessageVO {
public:
    MessageVO(std::string messageType, std::string messageData)
        : m_messageType(std::move(messageType)), m_messageData(std::move(messageData)) {}

    // The server's id of the entry; 0 until set.
    int32_t id() const { return m_id; }
    void setId(int32_t id) { m_id = id; }
    const std::string& messageType() const { return m_messageType; }
    const std::string& messageData() const { return m_messageData; }
    // The sender as the server names it: "fb" and the sender's social id.
    const std::string& from() const { return m_from; }
    void setFrom(std::string from) { m_from = std::move(from); }
    // The recipient's social id, set by the sender.
    const std::string& to() const { return m_to; }
    void setTo(std::string to) { m_to = std::move(to); }
    bool read() const { return m_read; }
    void setRead(bool read) { m_read = read; }

    bool operator==(const MessageVO&) const = default;

private:
    int32_t m_id = 0;
    std::string m_messageType;
    std::string m_messageData;
    std::string m_from;
    std::string m_to;
    bool m_read = true;
};

} // namespace zarrow
