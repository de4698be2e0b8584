#pragma once

#include "platform/object/ObjectValue.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class LoaderQueue;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

// A layout pack (one .swfpck with the clip trees of many screens and its texture images) turned into one
// multi-texture atlas in the asset registry. The pack's queue must run through Loader::load, which registers the
// descriptor under the item's name and queues the images.
class AtlasPack {
public:
    virtual ~AtlasPack() = default;

    // Appends the pack file as raw bytes under the pack's name.
    void queueAssets(platform::LoaderQueue& queue) const;
    const std::shared_ptr<platform::ObjectValue>& descriptor() const { return m_descriptor; }
    const std::shared_ptr<platform::TextureAtlas>& atlas() const { return m_atlas; }
    bool initialized() const { return m_initialized; }
    void dispose();

protected:
    AtlasPack(std::string packName, std::string atlasName) : m_packName(std::move(packName)), m_atlasName(std::move(atlasName)) {}
    void beginRegistration();
    // Makes the texture of the next image and releases its bitmap; false when every image is done.
    bool uploadNext();
    void finishRegistration();

    std::string m_packName;
    std::string m_atlasName;
    bool m_initialized = false;
    std::shared_ptr<platform::ObjectValue> m_descriptor;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::vector<std::shared_ptr<platform::Texture>> m_textures;
    size_t m_next = 0;
};

// The map mode's pack: one texture every 0.25 s of the frame clock, then the completion 0.25 s after the atlas.
class MapAtlasPack : public AtlasPack {
public:
    static constexpr double STEP = 0.25;
    static MapAtlasPack& i();
    void registerAtlas(std::function<void()> onDone);

private:
    MapAtlasPack() : AtlasPack("ZRWmap", "MapUIAtlas") {}
    void step();
    std::function<void()> m_onDone;
};

// The in-level pack: every texture at once.
class GameAtlasPack : public AtlasPack {
public:
    static GameAtlasPack& i();
    void registerAtlas();

private:
    GameAtlasPack() : AtlasPack("ZRWui", "GameUIAtlas") {}
};

} // namespace zarrow
