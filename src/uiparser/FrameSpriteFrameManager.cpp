/*
 * Serves frame records by index from one of two lists, with m_changed choosing between the shared
 * array and the manager's own pointers. Every edit goes to the own list, so the shared array keeps
 * its length and order.
 */
#include "uiparser/FrameSpriteFrameManager.h"

namespace zarrow {

using platform::ObjectValue;

void FrameSpriteFrameManager::setData(ObjectValue* frames) {
    // Anything but an array counts as no frames.
    m_shared = frames && frames->is_array() ? frames : nullptr;
    m_own.clear();
    m_keep.clear();
    m_changed = false;
}

void FrameSpriteFrameManager::detach() {
    if (m_changed) return;
    m_own.clear();
    if (m_shared)
        for (auto& r : *m_shared) m_own.push_back(&r);
    m_changed = true;
}

void FrameSpriteFrameManager::addFrameInfo(const FrameInfo& info) {
    detach();
    // Only wrappers that own their record have something to hold. For a plain view the caller must
    // keep the record alive.
    if (info.ownedRecord()) m_keep.push_back(info.ownedRecord());
    m_own.push_back(info.recordPtr());
}

void FrameSpriteFrameManager::removeFrame(int32_t index) {
    if (index < 0 || index >= numFrames()) return;
    detach();
    m_own.erase(m_own.begin() + index);
}

void FrameSpriteFrameManager::addInstancesToSpriteInFrame(int32_t index, FrameSprite& sprite,
                                                          const InstanceMap& instances) {
    // An index outside the list leaves the sprite's children as they are.
    if (ObjectValue* r = record(index)) FrameInfo::fromData(*r).addInstancesToSprite(sprite, instances);
}

void FrameSpriteFrameManager::setFrameInfoData(const std::vector<FrameInfo>& infos) {
    // No detach is needed, because the whole list is replaced.
    m_changed = true;
    m_own.clear();
    std::vector<std::shared_ptr<ObjectValue>> keep;
    for (const auto& info : infos) {
        if (info.ownedRecord()) keep.push_back(info.ownedRecord());
        m_own.push_back(info.recordPtr());
    }
    // Records the old list owned may be among the new ones; keep both until the swap.
    m_keep.insert(m_keep.end(), keep.begin(), keep.end());
}

std::vector<FrameInfo> FrameSpriteFrameManager::getFrameInfoData() const {
    std::vector<FrameInfo> out;
    for (int32_t i = 0; i < numFrames(); ++i) out.push_back(FrameInfo::copyFromData(*record(i)));
    return out;
}

int32_t FrameSpriteFrameManager::numFrames() const {
    // Tested by flag and not by emptiness: after the last frame is removed the count must be 0,
    // not the shared array's size.
    if (m_changed) return static_cast<int32_t>(m_own.size());
    return m_shared ? static_cast<int32_t>(m_shared->size()) : 0;
}

ObjectValue* FrameSpriteFrameManager::record(int32_t index) const {
    // The bounds check also covers a null m_shared, for which numFrames gives 0.
    if (index < 0 || index >= numFrames()) return nullptr;
    return m_changed ? m_own[index] : &(*m_shared)[static_cast<size_t>(index)];
}

} // namespace zarrow
