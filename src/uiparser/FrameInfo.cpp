/*
 * Turns a frame record into the child list of a sprite. Children whose registered name is not in
 * the record's map are removed first, then the placements are walked in order, each one
 * positioning its instance and moving or adding it on top. The map therefore has to agree with the
 * props, which is why it is built or extended before use.
 */
#include "uiparser/FrameInfo.h"

#include "uiparser/FrameElementInfo.h"
#include "uiparser/FrameSprite.h"

namespace zarrow {

using platform::ObjectValue;

FrameInfo::FrameInfo() : m_owned(std::make_shared<ObjectValue>(ObjectValue::object())), m_record(m_owned.get()) {
    (*m_owned)["props"] = ObjectValue::array();
    (*m_owned)["map"] = ObjectValue::object();
}

FrameInfo& FrameInfo::fromData(ObjectValue& record) {
    static FrameInfo shared(nullptr);
    shared.m_record = &record;
    return shared;
}

FrameInfo FrameInfo::copyFromData(ObjectValue& record) { return FrameInfo(&record); }

// A map that is already there is trusted as it stands and not compared with props.
void FrameInfo::ensureMap(ObjectValue& record) {
    if (!record.is_object() || record.contains("map")) return;
    ObjectValue map = ObjectValue::object();
    auto props = record.find("props");
    if (props != record.end() && props->is_array())
        for (const auto& p : *props) {
            auto t = p.is_object() ? p.find("target") : p.end();
            if (p.is_object() && t != p.end() && t->is_string()) map[t->get<std::string>()] = true;
        }
    record["map"] = std::move(map);
}

void FrameInfo::addElementInfo(FrameElementInfo& element) {
    // Has to come before the new name is written: once a map exists ensureMap does nothing, and
    // the older targets would be missing from it.
    ensureMap(*m_record);
    (*m_record)["map"][element.instanceName()] = true;
    (*m_record)["props"].push_back(element.record());
}

bool FrameInfo::hasInstance(std::string_view name) const {
    if (!m_record->is_object()) return false;
    auto map = m_record->find("map");
    return map != m_record->end() && map->is_object() && map->contains(name);
}

void FrameInfo::addInstancesToSprite(FrameSprite& sprite, const InstanceMap& instances) {
    ObjectValue& record = *m_record;
    if (!record.is_object()) return;
    ensureMap(record);
    // Read the record before touching children: nested frame changes re-point the shared wrappers.
    ObjectValue* props = nullptr;
    if (auto it = record.find("props"); it != record.end() && it->is_array()) props = &*it;
    const ObjectValue* map = &record["map"];
    if (!map->is_object()) return;

    auto registeredTarget = [&](const platform::DisplayObject* child) {
        const std::string* name = sprite.instanceNameOf(child);
        return name && map->contains(*name);
    };
    // Going backwards keeps a removal from shifting the indices still to be visited.
    for (int32_t i = sprite.numChildren() - 1; i >= 0; --i) {
        // Listeners run by a removal may take out further children, so the index is tested again.
        if (i >= sprite.numChildren()) continue;
        auto child = sprite.getChildAt(i);
        if (registeredTarget(child.get())) continue;
        // Tells the child's own REMOVED listener that the timeline took it out, so it rewinds to
        // frame 1 instead of just stopping.
        FrameSprite::s_playheadAction = true;
        sprite.removeChild(child.get());
        FrameSprite::s_playheadAction = false;
    }
    if (!props) return;
    for (size_t i = 0; i < props->size(); ++i) {
        FrameElementInfo& element = FrameElementInfo::fromInstancePropertiesObject((*props)[i]);
        auto found = instances.find(element.instanceName());
        if (found == instances.end()) continue;
        // The copied pointer holds the instance while listeners run.
        std::shared_ptr<platform::DisplayObject> instance = found->second;
        element.setInstanceProperties(*instance);
        if (instance->parent() == &sprite) {
            // Raising each instance in turn yields the placement order. With children B, A and
            // props A, B, raising A leaves B, A and raising B gives A, B.
            sprite.setChildIndex(instance.get(), sprite.numChildren() - 1);
        } else {
            FrameSprite::s_playheadAction = true;
            sprite.addChild(instance);
            FrameSprite::s_playheadAction = false;
        }
    }
}

} // namespace zarrow
