#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zarrow {

// The server's state of one gate's key slots, as the unlock screen shows it.
class CurrentGateVO {
public:
    struct Slot {
        bool visible = false;
        // Describes the key in the slot: none for a slot without code, which differs from an empty code (a key
        // given otherwise). For a key a friend gave, the text after its two-character prefix is the friend's id.
        std::optional<std::string> keyholeCode;

        bool hasKey() const { return keyholeCode && !keyholeCode->empty(); }
        // The social id of the friend who gave the key; empty when the code names no friend.
        std::string friendID() const {
            return keyholeCode && keyholeCode->size() > 2 ? keyholeCode->substr(2) : std::string();
        }
        bool operator==(const Slot&) const = default;
    };

    CurrentGateVO(bool open, bool isReadyToOpen, std::vector<Slot> slots)
        : m_open(open), m_isReadyToOpen(isReadyToOpen), m_slots(std::move(slots)) {}

    bool open() const { return m_open; }
    // Every key needed is there.
    bool isReadyToOpen() const { return m_isReadyToOpen; }
    void setIsReadyToOpen(bool ready) { m_isReadyToOpen = ready; }
    const std::vector<Slot>& slots() const { return m_slots; }

private:
    bool m_open;
    bool m_isReadyToOpen;
    std::vector<Slot> m_slots;
};

} // namespace zarrow
