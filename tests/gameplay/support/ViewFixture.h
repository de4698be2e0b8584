#pragma once

// A board model (BoardFixture's text grid) with the real level view facade over it: layers, camera, tile and piece
// views, the animation queue and the event hub. The gameplay atlases are the shipped ones of this build, either as
// they are (for pictures) or as their names over one blank page (fast, for everything else).

#include "gameplay/support/BoardFixture.h"

#include "foundation/Assets.h"
#include "foundation/Time.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/GameView.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/object/XmlElement.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::testing {

// The build folder: the test programs live in its tests/ folder.
inline std::filesystem::path viewBuildDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// The shipped atlas folder of this build.
inline std::filesystem::path shippedAtlasDirectory() {
    return viewBuildDirectory() / "contentAndroid" / "v1.65" / "atlas" / "android_16_9";
}

inline std::string readTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One atlas of the shipped pages (XML and image file names in the atlas folder). With realArt false every region
// keeps its name, size and trim frame but points at one blank page.
inline std::shared_ptr<platform::TextureAtlas> shippedAtlas(const std::vector<std::pair<std::string, std::string>>& pages,
                                                            bool realArt) {
    const std::filesystem::path dir = shippedAtlasDirectory();
    std::vector<std::string> xmls;
    for (const auto& [xml, image] : pages) xmls.push_back(readTextFile(dir / xml));
    if (realArt) {
        std::vector<std::shared_ptr<platform::Texture>> textures;
        for (const auto& [xml, image] : pages) textures.push_back(platform::Texture::fromPngFile((dir / image).string()));
        return std::make_shared<platform::TextureAtlas>(textures, xmls, "shipped atlas");
    }
    struct Region {
        std::string name;
        platform::Rectangle rect;
        std::optional<platform::Rectangle> frame;
    };
    std::vector<Region> regions;
    double w = 1, h = 1;
    for (size_t i = 0; i < xmls.size(); ++i) {
        platform::XmlDocument doc = platform::XmlDocument::parse(xmls[i], pages[i].first);
        for (const platform::XmlElement& s : doc.root().children("SubTexture")) {
            Region r{s.attribute("name"),
                     platform::Rectangle(0, 0, s.attributeNumber("width"), s.attributeNumber("height")), std::nullopt};
            if (s.hasAttribute("frameWidth"))
                r.frame = platform::Rectangle(s.attributeNumber("frameX"), s.attributeNumber("frameY"),
                                              s.attributeNumber("frameWidth"), s.attributeNumber("frameHeight"));
            w = std::max(w, r.rect.width);
            h = std::max(h, r.rect.height);
            regions.push_back(std::move(r));
        }
    }
    auto page = platform::Texture::fromBitmap(platform::Bitmap(static_cast<int32_t>(w), static_cast<int32_t>(h)));
    auto atlas = std::make_shared<platform::TextureAtlas>(page, "<TextureAtlas/>", "blank page");
    for (const Region& r : regions) atlas->addRegion(r.name, r.rect, r.frame);
    return atlas;
}

// Registers "gameplayAtlas" and "obstaclesAtlas" (both obstacle pages, as the Android build loads them).
inline void registerGameplayAtlases(bool realArt = false) {
    Assets::registerAtlas(Atlas::GAMEPLAY, shippedAtlas({{"gameplay.xml", "gameplay.png"}}, realArt), true);
    Assets::registerAtlas(Atlas::OBSTACLES,
                          shippedAtlas({{"obstacles_0.xml", "obstacles_0.etc"}, {"obstacles_1.xml", "obstacles_1.etc"}},
                                       realArt),
                          true);
}

// Process-wide state back at its start before the board fixture sets its own up.
struct RegistryReset {
    RegistryReset() { platform::ResetRegistry::resetAll(); }
};

class ViewFixture : private RegistryReset, public BoardFixture {
public:
    explicit ViewFixture(bool realArt = false) { registerGameplayAtlases(realArt); }
    ~ViewFixture() {
        GameResolver::clear();
        m_view.reset();
        platform::Scheduler::i().purge();
        Assets::disposeAtlas(Atlas::GAMEPLAY);
        Assets::disposeAtlas(Atlas::OBSTACLES);
        platform::ResetRegistry::resetAll();
    }

    // Builds the board of the grid and the level view over it, registered as the running level's view; the camera
    // becomes the model's processing window once it is initialised with initCamera().
    GameView& buildView(const std::string& grid) {
        build(grid);
        m_view = std::make_unique<GameView>();
        GameResolver::registerLevel(&model(), &controller, m_view.get());
        m_view->init();
        return *m_view;
    }
    // The camera over the whole board, centred on its middle cell, as the model's window.
    void initCamera() {
        GameBoard& b = board();
        const int32_t cx = b.boardWidth() / 2 * Camera::TILE_WIDTH;
        const int32_t cy = b.boardHeight() / 2 * Camera::TILE_HEIGHT;
        m_view->camera()->init(b.boardHeight(), b.boardWidth(), {Waypoint(1, cx, cy)}, {});
        b.setBoundsDetector(m_view->camera());
    }
    GameView& view() { return *m_view; }
    // One frame of step seconds: the frame clock, the animation scheduler, then the view.
    void frame(double step = 1.0 / 60) {
        clock().advance(static_cast<int64_t>(step * 1000));
        Time::i().update();
        platform::Scheduler::i().advanceTime(step);
        m_view->update(Time::i().elapsedTime());
    }

private:
    std::unique_ptr<GameView> m_view;
};

} // namespace zarrow::testing
