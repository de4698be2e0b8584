/*
 * Reads single fields out of loosely typed descriptor nodes and turns a wrong kind into an error
 * that names the node. The typed readers go through field, which folds absent and null into one
 * case, and end in fail when the value does not fit.
 */
#include "uiparser/ClipNode.h"

#include "uiparser/LayoutError.h"

#include <cmath>

namespace zarrow {

using platform::ObjectValue;

// The result points into the node itself, so it is good only while that node stays alive and
// unchanged.
const ObjectValue* ClipNode::field(const ObjectValue& node, std::string_view key) {
    if (!node.is_object()) return nullptr;
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return nullptr;
    return &*it;
}

// Reads the name through field and not through text: for a name that is not a string, text would
// call fail, which calls nameOf again without end.
std::string ClipNode::nameOf(const ObjectValue& node) {
    const ObjectValue* n = field(node, "name");
    return n && n->is_string() ? n->get<std::string>() : std::string("?");
}

void ClipNode::fail(const ObjectValue& node, const std::string& fault) {
    throw LayoutError("clip node '" + nameOf(node) + "': " + fault);
}

std::optional<std::string> ClipNode::text(const ObjectValue& node, std::string_view key) {
    const ObjectValue* v = field(node, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) fail(node, "field '" + std::string(key) + "' is not a text");
    return v->get<std::string>();
}

std::string ClipNode::requireText(const ObjectValue& node, std::string_view key) {
    auto v = text(node, key);
    if (!v) fail(node, "field '" + std::string(key) + "' is missing");
    return *v;
}

std::optional<double> ClipNode::number(const ObjectValue& node, std::string_view key) {
    const ObjectValue* v = field(node, key);
    if (!v) return std::nullopt;
    // The kind is tested first because get on a string or array would throw the library's own
    // error, without the node's name.
    if (!v->is_number() || !std::isfinite(v->get<double>()))
        fail(node, "field '" + std::string(key) + "' is not a finite number");
    return v->get<double>();
}

double ClipNode::requireNumber(const ObjectValue& node, std::string_view key) {
    auto v = number(node, key);
    if (!v) fail(node, "field '" + std::string(key) + "' is missing");
    return *v;
}

bool ClipNode::boolean(const ObjectValue& node, std::string_view key) {
    const ObjectValue* v = field(node, key);
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) return v->get<double>() != 0;
    fail(node, "field '" + std::string(key) + "' is not a boolean");
}

const ObjectValue* ClipNode::clips(const ObjectValue& node) {
    const ObjectValue* v = field(node, "clips");
    if (!v) return nullptr;
    if (!v->is_array()) fail(node, "field 'clips' is not an array");
    return v->empty() ? nullptr : v;
}

// The cast to const selects the other overload; without it this function would call itself. Taking
// const away again is allowed because the caller passed a node it may change.
ObjectValue* ClipNode::clips(ObjectValue& node) {
    return const_cast<ObjectValue*>(clips(static_cast<const ObjectValue&>(node)));
}

int32_t ClipNode::frameCount(const ObjectValue& node) {
    if (!clips(node)) return 0;
    auto total = number(node, "totalFrames");
    // Fractions are cut off, but not below one frame: 0.5 gives 1 and 2.9 gives 2, while -0.5 is
    // refused. The upper bound keeps the cast below within the range of int32_t.
    if (!total || *total < 1) {
        if (total && *total < 0) fail(node, "field 'totalFrames' is negative");
        return 1;
    }
    if (*total > 1e6) fail(node, "field 'totalFrames' is too large");
    return static_cast<int32_t>(*total);
}

} // namespace zarrow
