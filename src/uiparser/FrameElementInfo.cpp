/*
 * Reads a placement record and applies it to a display object. The record is reached through one
 * pointer, which leads either to the wrapper's own record or to one lent by the caller, who must
 * keep it alive.
 */
#include "uiparser/FrameElementInfo.h"

#include "platform/display/DisplayObject.h"
#include "uiparser/ClipNode.h"
#include "uiparser/LayoutError.h"
#include "uiparser/ParticleContainer.h"

#include <cmath>
#include <numbers>

namespace zarrow {

using platform::ObjectValue;

FrameElementInfo::FrameElementInfo(std::string target, double x, double y, double scaleX, double scaleY,
                                   double rotation, double alpha)
    : m_owned(std::make_shared<ObjectValue>(ObjectValue::object())), m_record(m_owned.get()) {
    ObjectValue& r = *m_owned;
    r["target"] = std::move(target);
    r["x"] = x;
    r["y"] = y;
    r["scaleX"] = scaleX;
    r["scaleY"] = scaleY;
    // NaN stands for "not given" here and becomes the neutral value.
    r["rotation"] = std::isnan(rotation) ? 0.0 : rotation;
    r["alpha"] = std::isnan(alpha) ? 1.0 : alpha;
}

// The result is one static object, so a second call re-points what the first returned. Finish with
// it before anything can show another frame.
FrameElementInfo& FrameElementInfo::fromInstancePropertiesObject(ObjectValue& record) {
    static FrameElementInfo shared(nullptr);
    if (record.is_object()) {
        auto fill = [&](const char* key, double value) {
            auto it = record.find(key);
            // A value of the wrong type is replaced as well as a missing one, and the change lands
            // in the caller's record.
            if (it == record.end() || !it->is_number()) record[key] = value;
        };
        fill("alpha", 1.0);
        fill("rotation", 0.0);
    }
    shared.m_record = &record;
    return shared;
}

std::string FrameElementInfo::instanceName() const {
    if (!m_record->is_object()) return {};
    auto it = m_record->find("target");
    return it != m_record->end() && it->is_string() ? it->get<std::string>() : std::string();
}

void FrameElementInfo::setInstanceProperties(platform::DisplayObject& object) const {
    const ObjectValue& r = *m_record;
    auto get = [&](const char* key, std::optional<double> fallback) {
        const ObjectValue* v = ClipNode::field(r, key);
        // The fallback covers only an absent field. One that is present but not a finite number
        // throws, even for alpha and rotation.
        if (!v && fallback) return *fallback;
        if (!v || !v->is_number() || !std::isfinite(v->get<double>()))
            throw LayoutError("placement of '" + instanceName() + "': field '" + key + "' is not a finite number");
        return v->get<double>();
    };
    object.setAlpha(get("alpha", 1.0));
    // Records hold degrees: 90 becomes about 1.5708.
    object.setRotation(get("rotation", 0.0) * std::numbers::pi / 180.0);
    object.setScaleX(get("scaleX", std::nullopt));
    object.setScaleY(get("scaleY", std::nullopt));
    ParticleContainer::place(object, get("x", std::nullopt), get("y", std::nullopt));
}

} // namespace zarrow
