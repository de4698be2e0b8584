#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class Container;
class DisplayObject;
}

namespace zarrow {

// Reading what the map screen's queue loaded and what the map pack holds, with faults as MapContentError naming
// the file.
namespace MapContent {

// The raw bytes of a loaded item; `file` names it in the error.
const std::vector<uint8_t>& bytes(const std::string& item, const std::string& file);

// A fresh copy of a map pack symbol and the tree parsed from it (the tree reads the copy, so both are kept).
struct Clip {
    std::shared_ptr<platform::ObjectValue> node;
    std::shared_ptr<platform::Container> tree;
};
Clip parseMapPackClip(const std::string& symbol);

// A descendant by a dotted path; a MapContentError naming the symbol when missing.
std::shared_ptr<platform::DisplayObject> part(platform::Container& tree, const std::string& path,
                                             const std::string& symbol);

} // namespace MapContent

} // namespace zarrow
