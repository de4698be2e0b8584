/*
 * Converts game messages to and from binary frames and reads their fields by position.
 * encodeFrame() and decodeFrame() mirror each other: element 0 is the type and element k is field
 * k - 1. MessageReader then walks the decoded fields, moving on only past a field that has the
 * right kind. It keeps a reference to the message, which must outlive it. Malformed input surfaces
 * as MessageFormatError in both stages.
 */
#include "platform/backend/GameMessage.h"

#include "platform/object/ObjectValue.h"

#include <cmath>
#include <limits>

namespace zarrow::platform {

namespace {

// True for whole numbers the int32 cast can hold: 3.0 passes, while 2.5, 2147483648.0, NaN and the
// infinities do not. The finite test is needed because an infinity equals its own floor.
bool fitsInt32(double number) {
    return std::isfinite(number) && number == std::floor(number) &&
           number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
}

} // namespace

std::vector<uint8_t> encodeFrame(const GameMessage& message) {
    ObjectValue array = ObjectValue::array();
    array.push_back(message.type());
    for (const MessageField& field : message.fields()) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, double>) {
                    // A whole real leaves as an integer, so a field added as 3.0 is decoded as the
                    // int 3. Read such fields with readNumber(), which takes both kinds; readInt()
                    // would fail on 2.5.
                    if (fitsInt32(value)) array.push_back(static_cast<int32_t>(value));
                    else array.push_back(value);
                } else {
                    array.push_back(value);
                }
            },
            field);
    }
    return encodeObject(array);
}

GameMessage decodeFrame(std::span<const uint8_t> bytes, const std::string& source) {
    // Checked before decoding, so no work is spent on an oversized frame.
    if (bytes.size() > kMaxFrameBytes)
        throw MessageFormatError(source + ": frame larger than " + std::to_string(kMaxFrameBytes) + " bytes");
    ObjectValue value;
    try {
        value = decodeObject(bytes, source);
    } catch (const ObjectFormatError& e) {
        // Rethrown under the message error type, so a caller needs to catch just one for a bad
        // frame.
        throw MessageFormatError(e.what());
    }
    if (!value.is_array() || value.empty() || !value[0].is_string())
        throw MessageFormatError(source + ": a frame must be an array starting with the message type");
    GameMessage message(value[0].get<std::string>());
    for (size_t k = 1; k < value.size(); ++k) {
        const ObjectValue& field = value[k];
        if (field.is_string()) {
            message.add(field.get<std::string>());
        } else if (field.is_boolean()) {
            message.add(field.get<bool>());
        } else if (field.is_number_integer()) {
            // Unsigned values above the int64 range have no signed form; they become reals like any large integer.
            const double number = field.is_number_unsigned() ? static_cast<double>(field.get<uint64_t>())
                                                             : static_cast<double>(field.get<int64_t>());
            if (fitsInt32(number)) message.add(static_cast<int32_t>(number));
            else message.addNumber(number);
        } else if (field.is_number_float()) {
            // A number encoded as a real stays a real even when it is whole, and readInt() refuses
            // it.
            message.addNumber(field.get<double>());
        } else {
            // k - 1 is the field's position without the type, the same numbering MessageReader
            // uses. Null, nested arrays and objects end up here.
            throw MessageFormatError(source + ": field " + std::to_string(k - 1) + " of \"" + message.type() +
                                     "\" is of no message kind");
        }
    }
    return message;
}

void MessageReader::fail(const std::string& what) const {
    throw MessageFormatError("\"" + m_message.type() + "\" at field " + std::to_string(m_position) + ": " + what);
}

// Looks without advancing. The read methods step forward only after checking the kind, so fail()
// names the field at fault and a failed read leaves the position unchanged.
const MessageField& MessageReader::next(const char* kind) {
    if (m_position >= m_message.size()) fail(std::string("missing ") + kind);
    return m_message.at(m_position);
}

std::string MessageReader::readText() {
    const auto* text = std::get_if<std::string>(&next("text"));
    if (!text) fail("not a text");
    ++m_position;
    return *text;
}

int32_t MessageReader::readInt() {
    const auto* number = std::get_if<int32_t>(&next("int"));
    if (!number) fail("not an int");
    ++m_position;
    return *number;
}

bool MessageReader::readBool() {
    const auto* flag = std::get_if<bool>(&next("Boolean"));
    if (!flag) fail("not a Boolean");
    ++m_position;
    return *flag;
}

double MessageReader::readNumber() {
    const MessageField& field = next("number");
    if (const auto* real = std::get_if<double>(&field)) {
        ++m_position;
        return *real;
    }
    if (const auto* number = std::get_if<int32_t>(&field)) {
        ++m_position;
        return *number;
    }
    fail("not a number");
}

int32_t MessageReader::readNonNegative() {
    const int32_t value = readInt();
    if (value < 0) {
        // readInt() has already moved past the value; stepping back makes the error name the right
        // field. readCount() does the same.
        --m_position;
        fail("negative");
    }
    return value;
}

size_t MessageReader::readCount(size_t fieldsPerEntry, size_t cap) {
    const int32_t count = readNonNegative();
    const auto n = static_cast<size_t>(count);
    if (n > cap) {
        --m_position;
        fail("count above " + std::to_string(cap));
    }
    // Compares by division because multiplying count and fieldsPerEntry could overflow. With 10
    // fields left and 3 per entry, 10 / 3 is 3, so a count of 3 passes and 4 is refused. A
    // fieldsPerEntry of 0 skips the test and the division by zero.
    if (fieldsPerEntry > 0 && n > left() / fieldsPerEntry) {
        --m_position;
        fail("count beyond the fields left");
    }
    return n;
}

} // namespace zarrow::platform
