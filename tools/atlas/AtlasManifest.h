#pragma once

#include "ArtRecipes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow::content {

// The input of one atlas: where its pages go and which art, at which scale, fills them.
//
//   # comment
//   atlas xml=obstacles_{page}.xml image=obstacles_{page}.etc   page files ({page} = 0, 1, ...)
//   max-size 2048 | padding 2 | scale 1 | pages 2                optional settings
//   group 1                                                       the next entries start a new page
//   <recipe> key=value ...                                        art entries (ArtRecipes)
struct AtlasManifest {
    struct Entry {
        RecipeArgs args;
        int32_t group = 0;
    };

    std::string name;
    std::string xmlPattern;
    std::string imagePattern;
    int32_t maxSize = 2048;
    int32_t padding = 2;
    double scale = 1;
    int32_t requiredPages = 0; // 0: as many as needed
    std::vector<Entry> entries;

    static AtlasManifest read(const std::string& path);
    static std::string pageFile(const std::string& pattern, int32_t page);
};

} // namespace zarrow::content
