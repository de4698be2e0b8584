#include "platform/object/ObjectValue.h"

namespace zarrow::platform {

namespace {

// Walks the CBOR item structure without recursion, so that the decoder only ever sees input whose nesting and
// declared lengths are within bounds. Semantic checks (valid simple values, UTF-8 and so on) stay with the decoder.
class CborShapeCheck {
public:
    CborShapeCheck(std::span<const uint8_t> bytes, const std::string& source) : m_bytes(bytes), m_source(source) {}

    void run() {
        if (m_bytes.size() > kMaxObjectBytes) fail("larger than " + std::to_string(kMaxObjectBytes) + " bytes");
        if (m_bytes.empty()) fail("empty input");
        // Each frame is an open container: the items still expected, or -1 for an indefinite one.
        std::vector<int64_t> open;
        bool done = false;
        while (!done) {
            if (m_pos >= m_bytes.size()) fail("truncated");
            const size_t at = m_pos;
            const uint8_t initial = m_bytes[m_pos++];
            const int major = initial >> 5;
            const int info = initial & 0x1F;
            bool opened = false;
            if (initial == 0xFF) {
                if (open.empty() || open.back() != -1) failAt(at, "unexpected break");
                open.pop_back();
            } else if (major == 6) {
                failAt(at, "tags are not supported");
            } else if (major == 7) {
                if (info == 24) {
                    skip(1);
                } else if (info >= 25 && info <= 27) {
                    skip(size_t{1} << (info - 24));
                } else if (info > 27) {
                    failAt(at, "reserved simple value");
                }
            } else if (info == 31) {
                if (major == 0 || major == 1) failAt(at, "indefinite length on an integer");
                if (major == 2 || major == 3) {
                    skipStringChunks(major);
                } else {
                    open.push_back(-1);
                    opened = true;
                }
            } else {
                const uint64_t argument = readArgument(at, info);
                if (major == 2 || major == 3) {
                    skip(argument);
                } else if (major == 4 || major == 5) {
                    const uint64_t items = major == 5 ? argument * 2 : argument;
                    // Every item takes at least one byte, which bounds any declared count by what is left.
                    if (argument > m_bytes.size() || items > m_bytes.size() - m_pos) failAt(at, "length beyond the input");
                    if (items > 0) {
                        open.push_back(static_cast<int64_t>(items));
                        opened = true;
                    }
                }
            }
            if (opened) {
                if (open.size() > kMaxObjectDepth) failAt(at, "nested deeper than " + std::to_string(kMaxObjectDepth));
                continue;
            }
            // One item is complete (a break completes its indefinite container): count it against the containers.
            while (true) {
                if (open.empty()) {
                    done = true;
                    break;
                }
                if (open.back() == -1) break;
                if (--open.back() > 0) break;
                open.pop_back();
            }
        }
        if (m_pos != m_bytes.size()) failAt(m_pos, "trailing bytes after the value");
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw ObjectFormatError(m_source + ": not a valid encoded object: " + what);
    }
    [[noreturn]] void failAt(size_t at, const std::string& what) const {
        fail(what + " at byte " + std::to_string(at));
    }

    void skip(uint64_t n) {
        if (n > m_bytes.size() - m_pos) fail("truncated");
        m_pos += static_cast<size_t>(n);
    }

    uint64_t readArgument(size_t at, int info) {
        if (info < 24) return static_cast<uint64_t>(info);
        if (info > 27) failAt(at, "reserved length encoding");
        const size_t width = size_t{1} << (info - 24);
        if (width > m_bytes.size() - m_pos) fail("truncated");
        uint64_t value = 0;
        for (size_t k = 0; k < width; ++k) value = (value << 8) | m_bytes[m_pos++];
        return value;
    }

    // An indefinite byte or text string: definite chunks of the same kind up to a break.
    void skipStringChunks(int major) {
        while (true) {
            if (m_pos >= m_bytes.size()) fail("truncated");
            const size_t at = m_pos;
            const uint8_t initial = m_bytes[m_pos++];
            if (initial == 0xFF) return;
            if ((initial >> 5) != major || (initial & 0x1F) == 31) failAt(at, "bad chunk in an indefinite string");
            skip(readArgument(at, initial & 0x1F));
        }
    }

    std::span<const uint8_t> m_bytes;
    const std::string& m_source;
    size_t m_pos = 0;
};

} // namespace

namespace {

// The encoder of the values stores hold most (objects, arrays, texts, integers, Booleans, null), writing the bytes
// the library's CBOR writer writes for them, without its per-byte output calls. A real or a byte string ends it,
// and the library then encodes the whole value.
class FastCbor {
public:
    explicit FastCbor(std::vector<uint8_t>& out) : m_out(out) {}

    bool write(const ObjectValue& value) {
        using T = ObjectValue::value_t;
        switch (value.type()) {
        case T::null: m_out.push_back(0xF6); return true;
        case T::boolean: m_out.push_back(value.get_ref<const ObjectValue::boolean_t&>() ? 0xF5 : 0xF4); return true;
        case T::number_unsigned: head(0, value.get_ref<const ObjectValue::number_unsigned_t&>()); return true;
        case T::number_integer: {
            const int64_t n = value.get_ref<const ObjectValue::number_integer_t&>();
            if (n >= 0) head(0, static_cast<uint64_t>(n));
            else head(1, static_cast<uint64_t>(-1 - n));
            return true;
        }
        case T::string: text(value.get_ref<const ObjectValue::string_t&>()); return true;
        case T::array:
            head(4, value.size());
            for (const ObjectValue& item : value)
                if (!write(item)) return false;
            return true;
        case T::object:
            head(5, value.size());
            for (const auto& [key, item] : value.items()) {
                text(key);
                if (!write(item)) return false;
            }
            return true;
        default: return false;
        }
    }

private:
    void head(uint8_t major, uint64_t n) {
        const auto m = static_cast<uint8_t>(major << 5);
        if (n <= 0x17) {
            m_out.push_back(static_cast<uint8_t>(m | n));
        } else if (n <= 0xFF) {
            m_out.push_back(m | 0x18);
            m_out.push_back(static_cast<uint8_t>(n));
        } else if (n <= 0xFFFF) {
            m_out.push_back(m | 0x19);
            big(n, 2);
        } else if (n <= 0xFFFFFFFF) {
            m_out.push_back(m | 0x1A);
            big(n, 4);
        } else {
            m_out.push_back(m | 0x1B);
            big(n, 8);
        }
    }
    void big(uint64_t n, int bytes) {
        for (int k = bytes - 1; k >= 0; --k) m_out.push_back(static_cast<uint8_t>(n >> (8 * k)));
    }
    void text(const std::string& s) {
        head(3, s.size());
        m_out.insert(m_out.end(), s.begin(), s.end());
    }

    std::vector<uint8_t>& m_out;
};

} // namespace

std::vector<uint8_t> encodeObject(const ObjectValue& value) {
    std::vector<uint8_t> out;
    out.reserve(256);
    if (FastCbor(out).write(value)) return out;
    return ObjectValue::to_cbor(value);
}

ObjectValue decodeObject(std::span<const uint8_t> bytes, const std::string& source) {
    CborShapeCheck(bytes, source).run();
    try {
        return ObjectValue::from_cbor(bytes.begin(), bytes.end(), true, true,
                                      ObjectValue::cbor_tag_handler_t::error);
    } catch (const nlohmann::json::exception& e) {
        throw ObjectFormatError(source + ": not a valid encoded object: " + e.what());
    }
}

} // namespace zarrow::platform
