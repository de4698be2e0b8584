#pragma once

#include "platform/object/ObjectValue.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

// Builds the leaves whose `type` field names it. The base has no type and builds nothing.
class ClipParserPlugin {
public:
    virtual ~ClipParserPlugin() = default;
    virtual std::string type() const { return {}; }
    virtual std::shared_ptr<platform::DisplayObject> build(platform::ObjectValue& node) { return nullptr; }
};

} // namespace zarrow
