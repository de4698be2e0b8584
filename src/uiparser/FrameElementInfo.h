#pragma once

#include "platform/object/ObjectValue.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

// A view of one placement record: target (full instance name), x, y, scaleX, scaleY, rotation (degrees), alpha.
// A wrapper made by the constructor owns its record; the shared one is re-pointed at descriptor records so stepping
// through frames makes no objects.
class FrameElementInfo {
public:
    explicit FrameElementInfo(std::string target = {}, double x = 0, double y = 0, double scaleX = 1, double scaleY = 1,
                              double rotation = 0, double alpha = 1);

    // Writes the alpha 1 and rotation 0 defaults into the record where they are not numbers, and gives the shared
    // wrapper pointed at it.
    static FrameElementInfo& fromInstancePropertiesObject(platform::ObjectValue& record);

    // The target, or "" when the record has none.
    std::string instanceName() const;
    // Applies alpha, rotation (to radians), scale and position. Throws LayoutError when a placement field is not a
    // number.
    void setInstanceProperties(platform::DisplayObject& object) const;

    platform::ObjectValue& record() { return *m_record; }
    const std::shared_ptr<platform::ObjectValue>& ownedRecord() const { return m_owned; }

private:
    FrameElementInfo(platform::ObjectValue* record) : m_record(record) {}

    std::shared_ptr<platform::ObjectValue> m_owned;
    platform::ObjectValue* m_record;
};

} // namespace zarrow
