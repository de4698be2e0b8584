#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace zarrow::platform {

// One field of a game message: text, 32-bit signed integer, Boolean or 64-bit real. Fields carry no names; they
// are read by position.
using MessageField = std::variant<std::string, int32_t, bool, double>;

// A message of the service room: a type and ordered typed fields. A list travels as an int count followed by the
// entries' fields.
class GameMessage {
public:
    GameMessage() = default;
    explicit GameMessage(std::string type) : m_type(std::move(type)) {}

    const std::string& type() const { return m_type; }
    size_t size() const { return m_fields.size(); }
    const MessageField& at(size_t position) const { return m_fields.at(position); }
    const std::vector<MessageField>& fields() const { return m_fields; }

    GameMessage& add(std::string text) { m_fields.emplace_back(std::move(text)); return *this; }
    GameMessage& add(const char* text) { m_fields.emplace_back(std::string(text)); return *this; }
    GameMessage& add(int32_t number) { m_fields.emplace_back(number); return *this; }
    GameMessage& add(bool flag) { m_fields.emplace_back(flag); return *this; }
    // A whole number that fits 32 bits travels as an integer, as the backend's encoding does.
    GameMessage& addNumber(double number) { m_fields.emplace_back(number); return *this; }

    bool operator==(const GameMessage&) const = default;

private:
    std::string m_type;
    std::vector<MessageField> m_fields;
};

// A frame or message that is not what it must be; the text names where it came from and the position at fault,
// never the message's contents.
class MessageFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest frame a room accepts; a bigger one closes the room.
inline constexpr size_t kMaxFrameBytes = 1024u * 1024;

// One binary WebSocket message: a CBOR array of the type and the fields.
std::vector<uint8_t> encodeFrame(const GameMessage& message);
// Throws MessageFormatError for anything that is not such an array of at most kMaxFrameBytes.
GameMessage decodeFrame(std::span<const uint8_t> bytes, const std::string& source = "frame");

// Reads a message's fields in order, each checked for its kind; a count is checked against the fields left.
class MessageReader {
public:
    explicit MessageReader(const GameMessage& message, size_t start = 0) : m_message(message), m_position(start) {}

    std::string readText();
    int32_t readInt();
    bool readBool();
    // An integer field counts as a number.
    double readNumber();
    // A count of entries of at least `fieldsPerEntry` fields each: negative, above `cap` or beyond the fields left
    // is refused.
    size_t readCount(size_t fieldsPerEntry, size_t cap = 100000);
    // An int that must be 0 or more.
    int32_t readNonNegative();

    size_t position() const { return m_position; }
    size_t left() const { return m_message.size() - std::min(m_position, m_message.size()); }
    bool atEnd() const { return m_position >= m_message.size(); }
    [[noreturn]] void fail(const std::string& what) const;

private:
    const MessageField& next(const char* kind);

    const GameMessage& m_message;
    size_t m_position;
};

} // namespace zarrow::platform
