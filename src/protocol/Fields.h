#pragma once

#include "platform/backend/GameMessage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

// A room message's record describes its fields once, in wire order: `static auto fields()` returns a tuple of
// field descriptions, each a member and the kind it travels as. That one table writes the record, reads it back
// with its checks and gives the message table the record's layout (see MessageTable.h for the letters).
//
//     struct StartLevel {
//         static constexpr std::string_view TYPE = "startLevel";
//         std::string book;
//         int32_t level = 0;
//         static auto fields() { return std::tuple(text(&StartLevel::book), integer(&StartLevel::level)); }
//     };
//
// Readers check every field's kind, every bound the table gives, every count against the fields left and that no
// field follows the table, so a record read is whole and sound before anything of it is used.
namespace zarrow::protocol {

using platform::GameMessage;
using platform::MessageReader;

inline constexpr size_t UNBOUNDED = std::numeric_limits<size_t>::max();

template <class R>
concept Described = requires { R::fields(); };

// ---- value kinds: how one value travels ----

struct Text {
    size_t cap = UNBOUNDED;
    void write(GameMessage& m, const std::string& v) const { m.add(v); }
    void read(MessageReader& r, std::string& v) const {
        v = r.readText();
        if (v.size() > cap) r.fail("text too long");
    }
    void layout(std::string& out) const { out += 's'; }
    size_t least() const { return 1; }
    bool fits(const std::string& v) const { return v.size() <= cap; }
};

// A 32-bit int within [min, max]. A bound of 0 or more refuses negatives as negative; `fault` names the other
// breaches.
struct Int {
    int32_t min = std::numeric_limits<int32_t>::min();
    int32_t max = std::numeric_limits<int32_t>::max();
    const char* fault = "out of range";
    void write(GameMessage& m, int32_t v) const { m.add(v); }
    void read(MessageReader& r, int32_t& v) const {
        v = min >= 0 ? r.readNonNegative() : r.readInt();
        if (v < min || v > max) r.fail(fault);
    }
    void layout(std::string& out) const { out += 'i'; }
    size_t least() const { return 1; }
    bool fits(int32_t v) const { return v >= min && v <= max; }
};

struct Bool {
    void write(GameMessage& m, bool v) const { m.add(v); }
    void read(MessageReader& r, bool& v) const { v = r.readBool(); }
    void layout(std::string& out) const { out += 'b'; }
    size_t least() const { return 1; }
    bool fits(bool) const { return true; }
};

// A 64-bit real; an int field reads as one. With `wholeAsInt`, a whole value that fits 32 bits is written as an
// int, as the backend's encoding sends it.
struct Number {
    bool wholeAsInt = false;
    void write(GameMessage& m, double v) const {
        const bool whole = v >= -2147483648.0 && v <= 2147483647.0 && v == static_cast<int32_t>(v);
        if (wholeAsInt && whole) m.add(static_cast<int32_t>(v));
        else m.addNumber(v);
    }
    void read(MessageReader& r, double& v) const { v = r.readNumber(); }
    void layout(std::string& out) const { out += 'n'; }
    size_t least() const { return 1; }
    bool fits(double) const { return true; }
};

template <class R>
void writeFields(GameMessage& m, const R& record);
template <class R>
void readFields(MessageReader& r, R& record);
template <class R>
void layoutFields(std::string& out);
template <class R>
size_t leastFields();
template <class R>
bool fieldsFit(const R& record);

// A record's fields inline.
template <class R>
struct Nested {
    void write(GameMessage& m, const R& v) const { writeFields(m, v); }
    void read(MessageReader& r, R& v) const { readFields(r, v); }
    void layout(std::string& out) const { layoutFields<R>(out); }
    size_t least() const { return leastFields<R>(); }
    bool fits(const R& v) const { return fieldsFit(v); }
};

template <class T>
struct DefaultKindOf;
template <>
struct DefaultKindOf<std::string> { using type = Text; };
template <>
struct DefaultKindOf<int32_t> { using type = Int; };
template <>
struct DefaultKindOf<bool> { using type = Bool; };
template <>
struct DefaultKindOf<double> { using type = Number; };
template <Described R>
struct DefaultKindOf<R> { using type = Nested<R>; };
template <class T>
using DefaultKind = typename DefaultKindOf<T>::type;

// A count, then that many entries; a count above `cap` is refused.
template <class K>
struct List {
    K entry;
    size_t cap = UNBOUNDED;
    template <class T>
    void write(GameMessage& m, const std::vector<T>& v) const {
        m.add(static_cast<int32_t>(v.size()));
        for (const T& e : v) entry.write(m, e);
    }
    template <class T>
    void read(MessageReader& r, std::vector<T>& v) const {
        v.assign(r.readCount(entry.least(), cap), T{});
        for (T& e : v) entry.read(r, e);
    }
    void layout(std::string& out) const {
        out += '[';
        entry.layout(out);
        out += ']';
    }
    size_t least() const { return 1; }
    template <class T>
    bool fits(const std::vector<T>& v) const {
        return v.size() <= cap && std::all_of(v.begin(), v.end(), [&](const T& e) { return entry.fits(e); });
    }
};

// N entries without a count.
template <class K, size_t N>
struct Array {
    K entry;
    template <class T>
    void write(GameMessage& m, const std::array<T, N>& v) const {
        for (const T& e : v) entry.write(m, e);
    }
    template <class T>
    void read(MessageReader& r, std::array<T, N>& v) const {
        for (T& e : v) entry.read(r, e);
    }
    void layout(std::string& out) const {
        for (size_t k = 0; k < N; ++k) entry.layout(out);
    }
    size_t least() const { return N * entry.least(); }
    template <class T>
    bool fits(const std::array<T, N>& v) const {
        return std::all_of(v.begin(), v.end(), [&](const T& e) { return entry.fits(e); });
    }
};

// Entries to the end of the message, at most `cap` fields of them.
template <class K>
struct Rest {
    K entry;
    size_t cap = UNBOUNDED;
    const char* fault = "too many entries";
    template <class T>
    void write(GameMessage& m, const std::vector<T>& v) const {
        for (const T& e : v) entry.write(m, e);
    }
    template <class T>
    void read(MessageReader& r, std::vector<T>& v) const {
        if (r.left() > cap) r.fail(fault);
        v.clear();
        while (!r.atEnd()) entry.read(r, v.emplace_back());
    }
    void layout(std::string& out) const {
        out += '{';
        entry.layout(out);
        out += '}';
    }
    size_t least() const { return 0; }
    // Entries of a rest have one shape, so their fields are counted by the least of one.
    template <class T>
    bool fits(const std::vector<T>& v) const {
        return (cap == UNBOUNDED || v.size() * entry.least() <= cap) &&
               std::all_of(v.begin(), v.end(), [&](const T& e) { return entry.fits(e); });
    }
};

// ---- field descriptions: a member of the record and its kind ----

template <class R, class T, class K>
struct Member {
    T R::*member;
    K kind;
    void write(GameMessage& m, const R& record) const { kind.write(m, record.*member); }
    void read(MessageReader& r, R& record) const { kind.read(r, record.*member); }
    void layout(std::string& out) const { kind.layout(out); }
    size_t least() const { return kind.least(); }
    bool fits(const R& record) const { return kind.fits(record.*member); }
};

template <class R>
auto text(std::string R::*m, size_t cap = UNBOUNDED) {
    return Member<R, std::string, Text>{m, Text{cap}};
}
template <class R>
auto integer(int32_t R::*m) {
    return Member<R, int32_t, Int>{m, Int{}};
}
template <class R>
auto integer(int32_t R::*m, int32_t min, int32_t max, const char* fault) {
    return Member<R, int32_t, Int>{m, Int{min, max, fault}};
}
template <class R>
auto nonNegative(int32_t R::*m) {
    return Member<R, int32_t, Int>{m, Int{0}};
}
template <class R>
auto flag(bool R::*m) {
    return Member<R, bool, Bool>{m, Bool{}};
}
template <class R>
auto number(double R::*m) {
    return Member<R, double, Number>{m, Number{}};
}
template <class R, class T>
auto record(T R::*m) {
    return Member<R, T, Nested<T>>{m, Nested<T>{}};
}
template <class R, class T, class K = DefaultKind<T>>
auto list(std::vector<T> R::*m, size_t cap, K entry = K{}) {
    return Member<R, std::vector<T>, List<K>>{m, List<K>{entry, cap}};
}
template <class R, class T, size_t N, class K = DefaultKind<T>>
auto array(std::array<T, N> R::*m, K entry = K{}) {
    return Member<R, std::array<T, N>, Array<K, N>>{m, Array<K, N>{entry}};
}
template <class R, class T, class K = DefaultKind<T>>
auto rest(std::vector<T> R::*m, size_t cap, const char* fault, K entry = K{}) {
    return Member<R, std::vector<T>, Rest<K>>{m, Rest<K>{entry, cap, fault}};
}

// ---- a record's table at work ----

template <class R>
void writeFields(GameMessage& m, const R& record) {
    std::apply([&](const auto&... field) { (field.write(m, record), ...); }, R::fields());
}

template <class R>
void readFields(MessageReader& r, R& record) {
    std::apply([&](const auto&... field) { (field.read(r, record), ...); }, R::fields());
}

template <class R>
void layoutFields(std::string& out) {
    std::apply([&](const auto&... field) { (field.layout(out), ...); }, R::fields());
}

template <class R>
size_t leastFields() {
    return std::apply([](const auto&... field) { return (size_t{0} + ... + field.least()); }, R::fields());
}

// A field of a record's own making that has no bound of its own fits as it stands.
template <class R, class F>
bool fieldFits(const F& field, const R& record) {
    if constexpr (requires { field.fits(record); }) return field.fits(record);
    else return true;
}

template <class R>
bool fieldsFit(const R& record) {
    return std::apply([&](const auto&... field) { return (true && ... && fieldFits(field, record)); }, R::fields());
}

template <class R>
GameMessage write(const R& record) {
    GameMessage m{std::string(R::TYPE)};
    writeFields(m, record);
    return m;
}

// The record of a message's fields, whatever its type. Throws platform::MessageFormatError naming the type and the
// field at fault.
template <class R>
R readBody(const GameMessage& message) {
    MessageReader r(message);
    R record;
    readFields(r, record);
    if (!r.atEnd()) r.fail("fields after the end");
    return record;
}

// The record of a message of the record's type.
template <class R>
R read(const GameMessage& message) {
    if (message.type() != R::TYPE)
        throw platform::MessageFormatError("\"" + message.type() + "\" read as \"" + std::string(R::TYPE) + "\"");
    return readBody<R>(message);
}

// The record's frame when the record can travel and be read back: every value within its table's bounds and the
// frame within platform::kMaxFrameBytes; none otherwise. What a peer keeps to send or read later passes this when
// it is kept.
template <class R>
std::optional<std::vector<uint8_t>> frameOf(const R& record) {
    if (!fieldsFit(record)) return std::nullopt;
    std::vector<uint8_t> frame = platform::encodeFrame(write(record));
    if (frame.size() > platform::kMaxFrameBytes) return std::nullopt;
    return frame;
}

template <class R>
bool carries(const R& record) {
    return frameOf(record).has_value();
}

template <class R>
std::string layout() {
    std::string out;
    layoutFields<R>(out);
    return out;
}

} // namespace zarrow::protocol
