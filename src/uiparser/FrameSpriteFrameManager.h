#pragma once

#include "uiparser/FrameInfo.h"

#include <memory>
#include <vector>

namespace zarrow {

// The frame records of one sprite. Until the first edit it reads the giver's array in place; an edit switches it to
// a list of its own that points at the same records (records are never copied).
class FrameSpriteFrameManager {
public:
    // Null gives an empty list. The array must outlive the manager.
    void setData(platform::ObjectValue* frames);
    void addFrameInfo(const FrameInfo& info);
    // 0-based.
    void removeFrame(int32_t index);
    void addInstancesToSpriteInFrame(int32_t index, FrameSprite& sprite, const InstanceMap& instances);
    void setFrameInfoData(const std::vector<FrameInfo>& infos);
    std::vector<FrameInfo> getFrameInfoData() const;
    int32_t numFrames() const;
    bool changed() const { return m_changed; }
    // The record of a frame (0-based), or null.
    platform::ObjectValue* record(int32_t index) const;

private:
    void detach();

    platform::ObjectValue* m_shared = nullptr;
    std::vector<platform::ObjectValue*> m_own;
    std::vector<std::shared_ptr<platform::ObjectValue>> m_keep; // records made by code
    bool m_changed = false;
};

} // namespace zarrow
