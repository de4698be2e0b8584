#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zarrow {

// The layout descriptor files: a `.sym` holds {pos: clip node, atlases: [atlas XML]}, a `.swfpck` holds
// {pos: {symbol: clip node}, atlases: [atlas XML, ...], particles: [emitter XML, ...]}. Reading checks the whole
// tree, so a parse of a read descriptor meets no fault of form; every fault is a LayoutError naming the file, the
// node's path and the field.
class LayoutDescriptor {
public:
    enum class Kind { Any, Symbol, Pack };

    static platform::ObjectValue read(std::span<const uint8_t> bytes, const std::string& source,
                                      Kind kind = Kind::Any);
    static std::vector<uint8_t> write(const platform::ObjectValue& descriptor, const std::string& source,
                                      Kind kind = Kind::Any);

    static void validate(const platform::ObjectValue& descriptor, const std::string& source, Kind kind = Kind::Any);
    // One clip node and everything below it; path names it in messages.
    static void validateNode(const platform::ObjectValue& node, const std::string& path);
    // A pack's pos holds symbols; a symbol file's pos is one node (it has a name).
    static bool isPack(const platform::ObjectValue& descriptor);
};

} // namespace zarrow
