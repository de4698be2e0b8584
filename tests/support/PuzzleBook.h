#pragma once

// A puzzle book's progress file in small: `levels` levels, each run of twelve sharing a 3 × 4 picture of the shipped
// ones (Puzzle01, Puzzle02, ...), level k holding (k - 1) mod 12 of its pieces before its own; index 0 repeats level
// 1. `folder` is where the pictures are looked for.

#include "progress/Progress.h"

#include <algorithm>
#include <memory>
#include <string>

namespace zarrow::test {

inline std::shared_ptr<Progress> puzzleBook(int32_t levels = 24,
                                            const std::string& folder = "content/v[VERSION]/atlas/[PLATFORM]/puzzles/") {
    std::string xml = "<progress><levels>";
    for (int32_t i = 0; i <= levels; ++i) {
        const int32_t k = std::max(i, 1) - 1;
        const int32_t picture = k / 12 + 1;
        const std::string id = (picture < 10 ? "Puzzle0" : "Puzzle") + std::to_string(picture);
        xml += "<level index=\"" + std::to_string(i) + "\" mode=\"magic\" file=\"l.bel\" countryID=\"1\"><puzzle id=\"" +
               id + "\" picture=\"" + folder + "[HRES]" + id + ".png\" rows=\"3\" cols=\"4\" enabled=\"" +
               std::to_string(k % 12) + "\"><caption>puzzle.name." + id + "</caption></puzzle></level>";
    }
    xml += "</levels></progress>";
    auto book = std::make_shared<Progress>();
    book->read(xml, "progress.xml");
    return book;
}

} // namespace zarrow::test
