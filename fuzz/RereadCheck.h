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

// A message its record reads: what the record writes back fits the layout and, through a frame, gives the fields
// it read (a record that reads past its table leaves the rest).
inline void checkReread(Reread reread, Layout layout, const platform::GameMessage& message) {
    platform::GameMessage again;
    try {
        again = platform::decodeFrame(platform::encodeFrame(reread(message)));
    } catch (const platform::MessageFormatError&) {
        return;
    }
    if (!MessageTable::matchesLayout(layout, again) || again.size() > message.size()) std::abort();
    for (size_t k = 0; k < again.size(); ++k) {
        const auto* real = std::get_if<double>(&message.at(k));
        if (real && std::isnan(*real)) return;
        if (!sameField(again.at(k), message.at(k))) std::abort();
    }
}

} // namespace zarrow::fuzz
