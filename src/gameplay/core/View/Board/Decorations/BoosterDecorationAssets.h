#pragma once

#include "platform/object/ObjectValue.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class DisplayObject;
class LoaderQueue;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

// What the colour machine and the book draw from: a layout (a clip "pavinasBubbleMacine" with six emitter markers
// "holder1" to "holder6" and the machine or book clip "pavinasBubbleMachine"; four lightning templates "lighting1"
// to "lighting4", each with "startHolder", "endHolder" and its clip "pvmLighting_N") over an atlas of its own. The
// layout is built once; machine or book clips given back are handed out again.
class BoosterDecorationAssets {
public:
    struct Machine {
        std::vector<std::shared_ptr<platform::DisplayObject>> holders;
        std::shared_ptr<platform::DisplayObject> animation;
        platform::ObjectValue* animationObj = nullptr;
    };
    struct Ray {
        std::shared_ptr<platform::DisplayObject> start, end;
        double length = 0;
        std::shared_ptr<platform::DisplayObject> animation;
        platform::ObjectValue* animationObj = nullptr;
    };

    // Appends the loaders of a decoration's layout (file + ".sym") and picture (the platform's texture container),
    // both optional: a level plays on without the effect.
    static void queue(platform::LoaderQueue& queue, const std::string& file, const std::string& symName,
                      const std::string& atlasName);

    virtual ~BoosterDecorationAssets();
    BoosterDecorationAssets(const BoosterDecorationAssets&) = delete;
    BoosterDecorationAssets& operator=(const BoosterDecorationAssets&) = delete;

    // Both were loaded and the layout held every part.
    bool ready() const { return m_ready; }
    const Machine& machine() const { return m_machine; }
    const std::vector<Ray>& rays() const { return m_rays; }
    const std::shared_ptr<platform::TextureAtlas>& atlas() const { return m_atlas; }
    // A clip from the supply, or a new copy of the layout's when it is empty.
    std::shared_ptr<platform::DisplayObject> getMachineAnimation();
    void returnMachineAnimation(std::shared_ptr<platform::DisplayObject> clip);
    // A new copy of a node of the layout over the atlas.
    std::shared_ptr<platform::DisplayObject> build(platform::ObjectValue& node) const;
    size_t supply() const { return m_machineAnimations.size(); }
    void dispose();

protected:
    // Reads the loaded layout and picture; a missing or broken pair leaves the set not ready (the decoration
    // then shows nothing) and says why on the error stream.
    BoosterDecorationAssets(const std::string& symName, const std::string& atlasName);
    // A clip given back is made ready for its next use.
    virtual void prepareReturned(platform::DisplayObject&) {}

private:
    std::string m_atlasName;
    platform::ObjectValue m_descriptor;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::shared_ptr<platform::DisplayObject> m_layout;
    Machine m_machine;
    std::vector<Ray> m_rays;
    std::deque<std::shared_ptr<platform::DisplayObject>> m_machineAnimations;
    bool m_ready = false;
    bool m_disposed = false;
};

} // namespace zarrow
