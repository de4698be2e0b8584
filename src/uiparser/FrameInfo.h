#pragma once

#include "platform/object/ObjectValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

class FrameElementInfo;
class FrameSprite;

using InstanceMap = std::unordered_map<std::string, std::shared_ptr<platform::DisplayObject>>;

// A view of one frame record: props (placements in display order), map (their targets), optional label. A new
// wrapper owns an empty record; fromData re-points one shared wrapper so showing frames makes no objects.
class FrameInfo {
public:
    FrameInfo();

    static FrameInfo& fromData(platform::ObjectValue& record);
    static FrameInfo copyFromData(platform::ObjectValue& record);

    void addElementInfo(FrameElementInfo& element);
    // Shows this frame in the sprite: its children become exactly the frame's instances, in placement order.
    void addInstancesToSprite(FrameSprite& sprite, const InstanceMap& instances);
    bool hasInstance(std::string_view name) const;

    // Builds map from props when the record has none.
    static void ensureMap(platform::ObjectValue& record);

    platform::ObjectValue& record() { return *m_record; }
    platform::ObjectValue* recordPtr() const { return m_record; }
    const std::shared_ptr<platform::ObjectValue>& ownedRecord() const { return m_owned; }

private:
    explicit FrameInfo(platform::ObjectValue* record) : m_record(record) {}

    std::shared_ptr<platform::ObjectValue> m_owned;
    platform::ObjectValue* m_record;
};

} // namespace zarrow
