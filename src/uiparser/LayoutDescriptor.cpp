/*
 * Checks layout descriptors at the point where they enter or leave as bytes, so that bad fields
 * are reported by place before a clip is built from them. read decodes and then validates, while
 * write validates and then encodes. validate tells a single clip from a pack of symbols and sends
 * each root node through checkNode, which walks the tree depth first. Failures surface as
 * LayoutError, gaining the node path and then the source name on the way out.
 */
#include "uiparser/LayoutDescriptor.h"

#include "uiparser/ClipNode.h"
#include "uiparser/ClipParser.h"
#include "uiparser/LayoutError.h"

#include <cmath>

namespace zarrow {

using platform::ObjectValue;

namespace {

// Bounds the recursion of checkNode. The root is at depth 0, so depth 200 still passes and 201 is
// refused.
constexpr int32_t kMaxDepth = 200;

[[noreturn]] void fault(const std::string& path, const std::string& what) {
    throw LayoutError("node " + path + ": " + what);
}

// NaN and the infinities are numbers by type, so the type test alone would let them through.
bool finiteNumber(const ObjectValue& v) { return v.is_number() && std::isfinite(v.get<double>()); }

void checkPlacement(const ObjectValue& p, const std::string& where) {
    if (!p.is_object()) fault(where, "is not an object");
    const ObjectValue* target = ClipNode::field(p, "target");
    if (!target || !target->is_string()) fault(where, "field 'target' is missing or not a text");
    // These four have no default when a placement is applied; setInstanceProperties would throw in
    // the middle of showing a frame.
    for (const char* key : {"x", "y", "scaleX", "scaleY"}) {
        const ObjectValue* v = ClipNode::field(p, key);
        if (!v || !finiteNumber(*v)) fault(where, std::string("field '") + key + "' is missing or not a finite number");
    }
    // Both may be absent or of another type, since fromInstancePropertiesObject writes the
    // defaults 0 and 1 over such values. A number that is not finite would be kept there, so it is
    // refused here.
    for (const char* key : {"rotation", "alpha"}) {
        const ObjectValue* v = ClipNode::field(p, key);
        if (v && v->is_number() && !std::isfinite(v->get<double>()))
            fault(where, std::string("field '") + key + "' is not finite");
    }
}

void checkFrames(const ObjectValue& node, int32_t count, const std::string& path) {
    const ObjectValue* frames = ClipNode::field(node, "frames");
    if (!frames || !frames->is_array()) fault(path, "field 'frames' is missing or not an array");
    // Extra records are allowed, missing ones are not: a count of 5 passes with 6 records and
    // fails with 4. The loop below checks the extra ones too.
    if (frames->size() < static_cast<size_t>(count))
        fault(path, "has " + std::to_string(frames->size()) + " frame records for " + std::to_string(count) +
                        " frames");
    for (size_t i = 0; i < frames->size(); ++i) {
        const ObjectValue& f = (*frames)[i];
        // Messages count frames and placements from 1, as the playhead does.
        std::string where = path + " frame " + std::to_string(i + 1);
        if (!f.is_object()) fault(where, "is not an object");
        const ObjectValue* label = ClipNode::field(f, "label");
        if (label && !label->is_string()) fault(where, "field 'label' is not a text");
        const ObjectValue* map = ClipNode::field(f, "map");
        if (map && !map->is_object()) fault(where, "field 'map' is not an object");
        const ObjectValue* props = ClipNode::field(f, "props");
        // A frame may have no props; showing it then places nothing.
        if (!props) continue;
        if (!props->is_array()) fault(where, "field 'props' is not an array");
        for (size_t k = 0; k < props->size(); ++k)
            checkPlacement((*props)[k], where + " placement " + std::to_string(k + 1));
    }
}

void checkNode(const ObjectValue& node, const std::string& parentPath, int32_t depth) {
    if (!node.is_object()) fault(parentPath, "a child is not an object");
    const ObjectValue* nameValue = ClipNode::field(node, "name");
    // Without a name the node has no path of its own, so the fault is reported under its parent.
    if (!nameValue || !nameValue->is_string()) fault(parentPath, "a child has no text 'name'");
    std::string path = parentPath.empty() ? nameValue->get<std::string>()
                                          : parentPath + "." + nameValue->get<std::string>();
    // Tested before the children are visited, which is what ends the descent.
    if (depth > kMaxDepth) fault(path, "nested too deeply");
    try {
        int32_t frames = ClipNode::frameCount(node);
        // x decides whether the node carries a placement of its own; if it does, all five fields
        // are checked together.
        if (ClipNode::field(node, "x"))
            for (const char* key : {"x", "y", "alpha", "scaleX", "scaleY"}) ClipNode::requireNumber(node, key);
        // The results of these calls and of getRectangle below are dropped; they are made for
        // their checks alone.
        for (const char* key : {"bold", "italic", "kerning", "border", "moveEmitter"}) ClipNode::boolean(node, key);
        ClipParser::getRectangle(ClipNode::field(node, "scale9Grid"));
        if (frames == 0) {
            // The first match decides the kind: a node with both text and pexFile is checked as a
            // text.
            if (ClipNode::field(node, "text")) {
                ClipNode::requireText(node, "font");
                ClipNode::requireText(node, "align");
                for (const char* key : {"fontSize", "width", "height", "color"}) ClipNode::requireNumber(node, key);
            } else if (ClipNode::field(node, "pexFile")) {
                ClipNode::requireText(node, "pexFile");
            } else {
                ClipNode::text(node, "type");
            }
        }
        // A node with exactly one frame needs no frame records.
        if (frames > 1) checkFrames(node, frames, path);
    } catch (const LayoutError& e) {
        fault(path, e.what());
    }
    // Kept outside the try block. A child's message already holds its full path, and catching it
    // here would put every ancestor's path in front again.
    if (const ObjectValue* clips = ClipNode::clips(node))
        for (const auto& child : *clips) checkNode(child, path, depth + 1);
}

void checkTexts(const ObjectValue& descriptor, const char* key, bool required) {
    const ObjectValue* list = ClipNode::field(descriptor, key);
    if (!list) {
        if (required) throw LayoutError(std::string("field '") + key + "' is missing");
        return;
    }
    if (!list->is_array()) throw LayoutError(std::string("field '") + key + "' is not an array");
    // An empty list passes, even when the field is required. Entries are numbered from 0 in the
    // message, unlike frames.
    for (size_t i = 0; i < list->size(); ++i)
        if (!(*list)[i].is_string())
            throw LayoutError(std::string(key) + " entry " + std::to_string(i) + " is not an XML text");
}

} // namespace

bool LayoutDescriptor::isPack(const ObjectValue& descriptor) {
    const ObjectValue* pos = ClipNode::field(descriptor, "pos");
    // A clip node has a 'name' field of its own, while a pack maps symbol names to nodes. A pack
    // therefore cannot contain a symbol called "name".
    return pos && pos->is_object() && !ClipNode::field(*pos, "name");
}

void LayoutDescriptor::validateNode(const ObjectValue& node, const std::string& path) {
    // The path given is that of the parent: with "menu", a node named "ok" is reported as
    // "menu.ok".
    checkNode(node, path, 0);
}

void LayoutDescriptor::validate(const ObjectValue& descriptor, const std::string& source, Kind kind) {
    try {
        if (!descriptor.is_object()) throw LayoutError("the descriptor is not an object");
        const ObjectValue* pos = ClipNode::field(descriptor, "pos");
        // Has to precede isPack, which answers false for a missing pos as well as for a clip node.
        if (!pos || !pos->is_object()) throw LayoutError("field 'pos' is missing or not an object");
        bool pack = isPack(descriptor);
        if (kind == Kind::Symbol && pack) throw LayoutError("'pos' is not a clip node");
        if (kind == Kind::Pack && !pack) throw LayoutError("'pos' is a clip node, not a map of symbols");
        // Kind::Any is the lenient case, where atlases may be missing; if present, the list is
        // still checked.
        checkTexts(descriptor, "atlases", kind != Kind::Any);
        checkTexts(descriptor, "particles", false);
        if (pack) {
            for (const auto& [symbol, node] : pos->items()) {
                // checkNode would refuse this too, but with an empty path it could not say which
                // symbol is meant.
                if (!node.is_object()) throw LayoutError("symbol '" + symbol + "' is not a clip node");
                checkNode(node, "", 0);
            }
        } else {
            checkNode(*pos, "", 0);
        }
    } catch (const LayoutError& e) {
        throw LayoutError(source + ": " + e.what());
    }
}

ObjectValue LayoutDescriptor::read(std::span<const uint8_t> bytes, const std::string& source, Kind kind) {
    ObjectValue value;
    try {
        value = platform::decodeObject(bytes, source);
    } catch (const platform::ObjectFormatError& e) {
        // Converted so that callers of read have one error type to catch for both bad bytes and
        // bad content.
        throw LayoutError(e.what());
    }
    validate(value, source, kind);
    return value;
}

std::vector<uint8_t> LayoutDescriptor::write(const ObjectValue& descriptor, const std::string& source, Kind kind) {
    // Runs before encoding, so a descriptor that fails yields no bytes.
    validate(descriptor, source, kind);
    return platform::encodeObject(descriptor);
}

} // namespace zarrow
