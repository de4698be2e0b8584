#pragma once

#include "protocol/MessageTable.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace zarrow::fuzz {

// An int and a real of one value are one number: a frame carries a whole real as either.
inline bool sameField(const platform::MessageField& a, const platform::MessageField& b) {
    const auto number = [](const platform::MessageField& f) -> std::optional<double> {
        if (const auto* i = std::get_if<int32_t>(&f)) return *i;
        if (const auto* r = std::get_if<double>(&f)) return *r;
        return std::nullopt;
    };
    if (number(a) && number(b)) return *number(a) == *number(b);
    return a == b;
}

// Whether the message's record reads it; one it reads, it writes back to the same fields, in the layout.
inline bool checkReread(Reread reread, Layout layout, const platform::GameMessage& message) {
    platform::GameMessage written;
    try {
        written = reread(message);
    } catch (const platform::MessageFormatError&) {
        return false;
    }
    const platform::GameMessage again = platform::decodeFrame(platform::encodeFrame(written));
    if (!MessageTable::matchesLayout(layout, again) || again.size() != message.size()) std::abort();
    for (size_t k = 0; k < again.size(); ++k) {
        const auto* real = std::get_if<double>(&message.at(k));
        if (real && std::isnan(*real)) continue;
        if (!sameField(again.at(k), message.at(k))) std::abort();
    }
    return true;
}

} // namespace zarrow::fuzz
