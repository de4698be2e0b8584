/*
 * Walks a tree of descriptor nodes depth first and returns the matching display tree. build
 * chooses the form by frame count: a node without children becomes a leaf, one frame a group, more
 * frames a frame sprite. Children are built and attached before their parent is placed. Plug-ins
 * for leaf types sit in one process-wide registry, so they have to be registered before a tree
 * that needs them is parsed. Two path lookups find descendants, one in built trees and one in the
 * raw nodes.
 */
#include "uiparser/ClipParser.h"
#include "platform/core/ResetRegistry.h"

#include "foundation/Functions.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/XmlReader.h"
#include "uiparser/CheckBox.h"
#include "uiparser/ClipNode.h"
#include "uiparser/ClipParserPlugin.h"
#include "uiparser/FrameButton.h"
#include "uiparser/LayoutError.h"
#include "uiparser/ParticleContainer.h"
#include "uiparser/Tab.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace zarrow {

using platform::DisplayObject;
using platform::ObjectValue;

namespace {

// Deeper trees are refused: building recurses per level and descriptors may come from outside.
constexpr int32_t kMaxDepth = 200;

// The vector is created on the first call, so it exists even when another file's static
// initialiser is the first to ask for it.
std::vector<std::shared_ptr<ClipParserPlugin>>& plugins() {
    static std::vector<std::shared_ptr<ClipParserPlugin>> registry;
    return registry;
}

// Prints without trailing zeros, because the result becomes part of a font name: 12 gives "12" and
// 12.5 gives "12.5", where std::to_string would give "12.000000".
std::string numberText(double v) {
    std::ostringstream out;
    out.precision(15);
    out << v;
    return out.str();
}

bool endsWith(const std::string& s, std::string_view suffix) {
    // The length test has to come first: for a shorter string the unsigned subtraction would wrap
    // to a huge position and compare would throw.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Works on UTF-8 bytes, where a no-break space is the pair C2 A0. Decoding runs last, so
// characters that were written as entities are not touched by the loop.
std::string cleanText(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += '\n';
        } else if (c == '\xc2' && i + 1 < text.size() && text[i + 1] == '\xa0') {
            ++i; // a raw no-break space is dropped; an entity-encoded one survives the decoding below
        } else {
            out += c;
        }
    }
    return htmlDecode(out);
}

// The comparison is exact, so a value such as "Left" or "justify" ends up centred rather than
// refused.
platform::HAlign alignOf(const std::string& align) {
    if (align == "left") return platform::HAlign::Left;
    if (align == "right") return platform::HAlign::Right;
    return platform::HAlign::Center;
}

std::shared_ptr<DisplayObject> buildText(const ObjectValue& node) {
    std::string font = ClipNode::requireText(node, "font");
    double fontSize = ClipNode::requireNumber(node, "fontSize");
    std::string fontName = font + "_" + numberText(fontSize);
    // A bitmap font registered for this very size wins: font "Title" at size 12 looks for
    // "Title_12" and falls back to "Title" when there is none.
    if (!platform::TextField::getBitmapFont(fontName)) fontName = font;
    const ObjectValue* value = ClipNode::field(node, "text");
    // The caller has already found the field, so value is not null here. A text given as a number
    // is shown in its printed form, 5 as "5".
    std::string text = value->is_string() ? value->get<std::string>() : value->dump();
    auto color = ClipNode::requireNumber(node, "color");
    auto field = std::make_shared<platform::TextField>(
        ClipNode::requireNumber(node, "width"), ClipNode::requireNumber(node, "height"), cleanText(text), fontName,
        fontSize, static_cast<uint32_t>(static_cast<int64_t>(color)) & 0xffffff, ClipNode::boolean(node, "bold"));
    field->setItalic(ClipNode::boolean(node, "italic"));
    field->setKerning(ClipNode::boolean(node, "kerning"));
    field->setBorder(ClipNode::boolean(node, "border"));
    field->setHAlign(alignOf(ClipNode::requireText(node, "align")));
    field->setVAlign(ClipParser::defaultTextVAlignment);
    field->setTouchable(false);
    return field;
}

std::shared_ptr<DisplayObject> buildParticles(const ObjectValue& node, const platform::TextureAtlas* atlas,
                                              const ObjectValue* particles) {
    std::string id = ClipNode::requireText(node, "pexFile");
    if (!particles || !particles->is_array()) ClipNode::fail(node, "no particle descriptions for '" + id + "'");
    // Parses the descriptions one after another until the root element's id equals pexFile; the
    // first match wins and later entries are not parsed. The texture is looked up by the node's
    // name, not by that id.
    for (const auto& entry : *particles) {
        if (!entry.is_string()) continue;
        const std::string& xml = entry.get_ref<const std::string&>();
        pugi::xml_document doc;
        platform::XmlReader::parse(doc, xml, "particle description");
        if (id != doc.document_element().attribute("id").as_string()) continue;
        std::string name = ClipNode::requireText(node, "name");
        auto texture = atlas ? atlas->getTexture(name) : nullptr;
        if (!texture) ClipNode::fail(node, "no texture '" + name + "' for the particle leaf");
        return std::make_shared<ParticleContainer>(xml, texture, ClipNode::boolean(node, "moveEmitter"),
                                                   "particle description " + id);
    }
    ClipNode::fail(node, "no particle description with id '" + id + "'");
}

// The node's own picture: nine-slice, plain, or an empty container when the atlas has no texture of its name.
std::shared_ptr<DisplayObject> buildPicture(const ObjectValue& node, const platform::TextureAtlas* atlas) {
    std::string name = ClipNode::requireText(node, "name");
    auto texture = atlas ? atlas->getTexture(name) : nullptr;
    if (!texture) return std::make_shared<platform::Container>();
    if (auto grid = ClipParser::getRectangle(ClipNode::field(node, "scale9Grid")))
        return std::make_shared<platform::NineSliceImage>(texture, *grid);
    return std::make_shared<platform::Image>(texture);
}

// plain depends on the name alone, even with parseComponents off. A node called "okBtn" is then
// built as an ordinary FrameSprite but still reports plain as false, which keeps autoPlay from
// starting it.
std::shared_ptr<FrameSprite> makeClip(const std::string& name, bool& plain) {
    plain = !(endsWith(name, "Btn") || endsWith(name, "Chk") || endsWith(name, "Tab"));
    if (ClipParser::parseComponents) {
        if (endsWith(name, "Btn")) return std::make_shared<FrameButton>();
        if (endsWith(name, "Chk")) return std::make_shared<CheckBox>();
        if (endsWith(name, "Tab")) return std::make_shared<Tab>();
    }
    return std::make_shared<FrameSprite>();
}

void place(DisplayObject& object, const ObjectValue& node) {
    // x acts as the switch for the whole placement: without it the object keeps its position,
    // alpha and scale, and with it y, alpha, scaleX and scaleY become mandatory.
    if (ClipNode::field(node, "x")) {
        double x = ClipNode::requireNumber(node, "x");
        double y = ClipNode::requireNumber(node, "y");
        double alpha = ClipNode::requireNumber(node, "alpha");
        double sx = ClipNode::requireNumber(node, "scaleX");
        double sy = ClipNode::requireNumber(node, "scaleY");
        ParticleContainer::place(object, x, y);
        object.setAlpha(alpha);
        if (dynamic_cast<platform::NineSliceImage*>(&object)) {
            // Resized rather than scaled, so the corners keep their size.
            object.setWidth(object.width() * sx);
            object.setHeight(object.height() * sy);
        } else {
            object.setScaleX(sx);
            object.setScaleY(sy);
        }
    }
    // Applied whether or not x is present. Degrees become radians, so 90 gives pi / 2; a rotation
    // that is missing, not a number or not finite counts as 0 and raises no error.
    const ObjectValue* rotation = ClipNode::field(node, "rotation");
    double degrees = rotation && rotation->is_number() ? rotation->get<double>() : 0.0;
    object.setRotation(std::isfinite(degrees) ? degrees * std::numbers::pi / 180.0 : 0.0);
}

} // namespace

std::shared_ptr<DisplayObject> ClipParser::parseFromObject(ObjectValue& node, const platform::TextureAtlas* atlas,
                                                           const ObjectValue* particles, const Callback& callback) {
    return build(node, atlas, particles, callback, 0);
}

// Calls itself for each child with depth + 1. The root has depth 0, so depth 200 is still accepted
// and 201 fails. A null result means that a plug-in leaf could not be built, and parents leave
// such a child out.
std::shared_ptr<DisplayObject> ClipParser::build(ObjectValue& node, const platform::TextureAtlas* atlas,
                                                 const ObjectValue* particles, const Callback& callback,
                                                 int32_t depth) {
    if (!node.is_object()) throw LayoutError("clip node: not an object");
    if (depth > kMaxDepth) ClipNode::fail(node, "nested too deeply");
    std::string name = ClipNode::requireText(node, "name");
    int32_t frames = ClipNode::frameCount(node);
    std::shared_ptr<DisplayObject> result;

    if (frames == 0) {
        // The order of these tests decides when a leaf carries several of the fields: text comes
        // before pexFile, pexFile before type, and a plain picture is what remains.
        if (ClipNode::field(node, "text")) {
            result = buildText(node);
        } else if (ClipNode::field(node, "pexFile")) {
            result = buildParticles(node, atlas, particles);
        } else if (auto type = ClipNode::text(node, "type")) {
            auto plugin = getPluginForType(*type);
            result = plugin ? plugin->build(node) : nullptr;
            if (!result) return nullptr;
        } else {
            result = buildPicture(node, atlas);
        }
    } else if (frames == 1) {
        // Without a texture buildPicture returns an empty container, which then serves as the
        // group itself; a real picture has to be wrapped.
        auto picture = buildPicture(node, atlas);
        auto group = std::dynamic_pointer_cast<platform::Container>(picture);
        if (!group) {
            // A picture cannot hold children: the group keeps it as its lowest child.
            group = std::make_shared<platform::Container>();
            picture->setName(name);
            group->addChild(picture);
        }
        group->setName(name); // callbacks below see the parent's name
        // clips cannot be null here, since frameCount returns 0 for a node without children. The
        // same holds for the loop in the frame sprite branch.
        for (auto& childNode : *ClipNode::clips(node)) {
            auto child = build(childNode, atlas, particles, callback, depth + 1);
            if (!child) continue;
            group->addChild(child);
            // The child is already named, placed and attached when the callback runs, but the
            // parent gets its own placement only after all its children are done.
            if (callback) callback(*child, *group);
        }
        result = group;
    } else {
        bool plain = false;
        auto sprite = makeClip(name, plain);
        sprite->setName(name);
        ObjectValue* records = nullptr;
        if (auto it = node.find("frames"); it != node.end() && it->is_array()) records = &*it;
        // Extra records are tolerated, missing ones are not: the loop below indexes one record per
        // frame, and reading past the end of the array would not give a usable record.
        if (!records || records->size() < static_cast<size_t>(frames))
            ClipNode::fail(node, "has " + std::to_string(records ? records->size() : 0) + " frame records for " +
                                     std::to_string(frames) + " frames");
        sprite->setFrameSpriteRawData(records);
        for (int32_t i = 1; i <= frames; ++i) {
            ObjectValue& record = (*records)[static_cast<size_t>(i - 1)];
            if (!record.is_object()) ClipNode::fail(node, "frame " + std::to_string(i) + " is not an object");
            const ObjectValue* props = ClipNode::field(record, "props");
            if (props && !props->is_array())
                ClipNode::fail(node, "frame " + std::to_string(i) + ": field 'props' is not an array");
            // Has to run for each frame before sprite->init() below, which may already show one.
            FrameInfo::ensureMap(record);
            const ObjectValue* label = ClipNode::field(record, "label");
            if (label && label->is_string() && !label->get_ref<const std::string&>().empty())
                sprite->setLabelToFrame(label->get<std::string>(), i);
        }
        for (auto& childNode : *ClipNode::clips(node)) {
            auto child = build(childNode, atlas, particles, callback, depth + 1);
            if (!child) continue;
            sprite->addInstance(child);
            if (callback) callback(*child, *sprite);
        }
        // Runs after the labels and children are in place, because init may go to a frame, as
        // FrameButton does with frame 1. The error is thrown again through fail so that it names
        // this node.
        try {
            sprite->init();
        } catch (const LayoutError& e) {
            ClipNode::fail(node, e.what());
        }
        if (autoPlay && plain) sprite->play();
        result = sprite;
    }

    result->setName(name);
    place(*result, node);
    return result;
}

std::shared_ptr<DisplayObject> ClipParser::getChildByPath(platform::Container& container, std::string_view path,
                                                          std::string_view separator) {
    platform::Container* current = &container;
    while (true) {
        // An empty separator makes the whole path one name. Searching for it would match at
        // position 0 each time and the loop would not advance.
        size_t cut = separator.empty() ? std::string_view::npos : path.find(separator);
        std::string_view part = path.substr(0, cut);
        auto child = current->getChildByName(part);
        if (!child || cut == std::string_view::npos) return child;
        platform::Container* next = child->asContainer();
        if (!next) return child;
        current = next;
        path.remove_prefix(cut + separator.size());
    }
}

// The starting node's own name is not part of the path: "panel.title" looks for "panel" among its
// clips, then for "title" among the clips of that one. Among siblings of equal name the first
// wins. Malformed nodes count as not found and raise no error.
ObjectValue* ClipParser::getObjectByPath(ObjectValue& node, std::string_view path, std::string_view separator) {
    ObjectValue* current = &node;
    while (true) {
        if (!current->is_object()) return nullptr;
        auto clips = current->find("clips");
        if (clips == current->end() || !clips->is_array()) return nullptr;
        size_t cut = separator.empty() ? std::string_view::npos : path.find(separator);
        std::string_view part = path.substr(0, cut);
        ObjectValue* found = nullptr;
        for (auto& child : *clips) {
            auto n = child.is_object() ? child.find("name") : child.end();
            if (child.is_object() && n != child.end() && n->is_string() && n->get_ref<const std::string&>() == part) {
                found = &child;
                break;
            }
        }
        if (!found || cut == std::string_view::npos) return found;
        current = found;
        path.remove_prefix(cut + separator.size());
    }
}

std::optional<platform::Rectangle> ClipParser::getRectangle(const ObjectValue* grid) {
    if (!grid || grid->is_null()) return std::nullopt;
    if (grid->is_string()) {
        const std::string& text = grid->get_ref<const std::string&>();
        if (text.empty()) return std::nullopt;
        double v[4];
        size_t start = 0;
        for (int32_t i = 0; i < 4; ++i) {
            size_t bar = text.find('|', start);
            // A bar must follow each of the first three numbers and none may follow the fourth.
            // "10|12|30|8" passes; "10|12|30" fails at i = 2 because no bar is left, and
            // "10|12|30|8|1" fails at i = 3 because one is.
            if ((bar == std::string::npos) != (i == 3)) throw LayoutError("scale9Grid '" + text + "': not four numbers");
            std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            char* end = nullptr;
            v[i] = std::strtod(part.c_str(), &end);
            // strtod stops at the first character it cannot use, so "12px" leaves end on "p" and
            // is refused. An empty part needs its own test, since there end already stands on the
            // terminator.
            if (part.empty() || *end != '\0' || !std::isfinite(v[i]))
                throw LayoutError("scale9Grid '" + text + "': '" + part + "' is not a number");
            start = bar + 1;
        }
        return platform::Rectangle(v[0], v[1], v[2], v[3]);
    }
    if (grid->is_object()) {
        if (grid->empty()) return std::nullopt;
        auto get = [&](const char* key) {
            auto it = grid->find(key);
            if (it == grid->end() || !it->is_number() || !std::isfinite(it->get<double>()))
                throw LayoutError(std::string("scale9Grid: field '") + key + "' is not a number");
            return it->get<double>();
        };
        return platform::Rectangle(get("x"), get("y"), get("width"), get("height"));
    }
    throw LayoutError("scale9Grid: neither a text nor an object");
}

// Appends to what is registered and skips null entries. Since getPluginForType returns the first
// match, a later plug-in for a type already present has no effect until the registry is emptied.
void ClipParser::registerPlugins(const std::vector<std::shared_ptr<ClipParserPlugin>>& list) {
    for (const auto& p : list)
        if (p) plugins().push_back(p);
}

std::shared_ptr<ClipParserPlugin> ClipParser::getPluginForType(const std::string& type) {
    for (const auto& p : plugins())
        if (p->type() == type) return p;
    return nullptr;
}

// The hook at the end of the file restores the same values, so a setting added to one belongs in
// the other as well.
void ClipParser::reset() {
    plugins().clear();
    autoPlay = false;
    defaultTextVAlignment = platform::VAlign::Center;
    parseComponents = true;
}

} // namespace zarrow

namespace {
// A run chooses its options and plugins at start.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Clip parser options",
    [] {
        zarrow::ClipParser::autoPlay = false;
        zarrow::ClipParser::defaultTextVAlignment = zarrow::platform::VAlign::Center;
        zarrow::ClipParser::parseComponents = true;
        zarrow::plugins().clear();
    });
} // namespace
