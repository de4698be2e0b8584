#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class Image;
class LoaderQueue;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

// The prize pictures and the parchment, one atlas for every level, handed out as images in fixed heights. The
// images handed out die with the pack's dispose, at the end of the level.
class WinObjectsPack {
public:
    static inline const std::string NORMAL = "normal";
    static inline const std::string BIG = "Big";
    static inline const std::string SMALL = "Small";
    static inline const std::string STORY = "Story";
    static inline const std::string ATLAS = "winObjects";
    static inline const std::string PARCHMENT = "0000_objectsBig";

    static WinObjectsPack& i();

    static void queueAssets(platform::LoaderQueue& queue);
    void registerAtlas();
    bool initialized() const { return m_initialized; }
    // Null when the pack is not registered or has no such picture.
    std::shared_ptr<platform::Image> getPrize(const std::string& size = STORY);
    std::shared_ptr<platform::Image> getParchment(const std::string& size = STORY);
    void dispose();

    // The running level's prize texture name.
    static std::string prizeName();
    static double heightOf(const std::string& size, double natural);

private:
    WinObjectsPack() = default;
    std::shared_ptr<platform::Image> make(const std::string& name, const std::string& size,
                                          std::vector<std::shared_ptr<platform::Image>>& list);

    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::vector<std::shared_ptr<platform::Image>> m_prizes, m_parchments;
    bool m_initialized = false;
};

} // namespace zarrow
