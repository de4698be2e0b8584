#pragma once

#include <cstdint>

namespace zarrow {

// A story the social facade posts on the player's timeline.
class IOGEvent {
public:
    virtual ~IOGEvent() = default;
};

// The story of a won level; the level is its index in the book's progress file.
class OGEventWinLevel : public IOGEvent {
public:
    explicit OGEventWinLevel(uint32_t level) : m_level(level) {}
    uint32_t level() const { return m_level; }

private:
    uint32_t m_level;
};

// The story of a player asking friends for help.
class OGEventAskFriend : public IOGEvent {
public:
    static constexpr uint32_t SEND_ME_LIVES = 1;
    static constexpr uint32_t ASK_FOR_LIVES = 2;

    explicit OGEventAskFriend(uint32_t type) : m_type(type) {}
    uint32_t type() const { return m_type; }

private:
    uint32_t m_type;
};

} // namespace zarrow
