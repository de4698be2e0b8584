#pragma once

#include "content/AtlasPages.h"

#include <string>
#include <vector>

namespace zarrow::content {

// One picture showing every texture of some atlas pages at its frame size (large ones scaled down), each on a
// board-coloured cell with its frame outlined and its name under it, so a person can judge the art.
class ContactSheet {
public:
    struct Section {
        std::string title;
        const AtlasPage* page;
    };

    // `only`: when not empty, just the textures whose names contain it; `zoom` enlarges the thumbnails.
    static void write(const std::string& path, const std::vector<Section>& sections, const std::string& only,
                      double zoom);
};

} // namespace zarrow::content
