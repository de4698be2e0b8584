/*
 * Turns a loaded pack into a registered texture atlas in three stages: beginRegistration fetches
 * the descriptor, uploadNext makes one texture per call, and finishRegistration joins the textures
 * with their descriptions. The stages share m_next, m_textures and m_descriptor, so they must run
 * in that order. The map pack spreads the uploads over timed steps, while the in-level pack loops
 * through them in one call.
 */
#include "loading/AtlasPack.h"
#include "platform/core/ResetRegistry.h"

#include "Constants.h"
#include "foundation/Assets.h"
#include "foundation/DeferredProcessManager.h"
#include "foundation/Time.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "util/PlatformUtils.h"

#include <stdexcept>

namespace zarrow {

void AtlasPack::queueAssets(platform::LoaderQueue& queue) const {
    queue.append(platform::LoaderKind::Bytes,
                 PlatformUtils::expand("content/v" + Constants::VERSION + "/atlas/[PLATFORM]/" + m_packName + ".swfpck"),
                 m_packName);
}

void AtlasPack::beginRegistration() {
    m_next = 0;
    m_descriptor = Assets::getDescriptor(m_packName);
    if (!m_descriptor) throw std::logic_error(m_packName + ": the pack's queue has not run");
    m_textures.clear();
}

bool AtlasPack::uploadNext() {
    const auto& atlases = (*m_descriptor)["atlases"];
    if (m_next >= atlases.size()) return false;
    // Images are found by pack name and index, so the first one of "ZRWui" is "ZRWuiImg0".
    const std::string item = m_packName + "Img" + std::to_string(m_next);
    auto content = Assets::getLoaderContent(item);
    if (!content || !content->image) throw std::logic_error(item + ": the pack's image is not loaded");
    // The texture is made before the loader item is disposed, because it is built from that item's
    // bitmap.
    m_textures.push_back(platform::Texture::fromBitmap(*content->image));
    Assets::disposeLoaderItem(item, true);
    ++m_next;
    return true;
}

void AtlasPack::finishRegistration() {
    std::vector<std::string> xmls;
    // The descriptions are gathered in the order the textures were uploaded, so entry i of one
    // list belongs to entry i of the other.
    for (const auto& a : (*m_descriptor)["atlases"]) xmls.push_back(a.get<std::string>());
    m_atlas = std::make_shared<platform::TextureAtlas>(m_textures, xmls, m_packName);
    Assets::registerAtlas(m_atlasName, m_atlas);
    m_initialized = true;
}

void AtlasPack::dispose() {
    // Disposing an atlas twice is harmless, so an atlas the teardown freed by name is only forgotten here.
    if (m_atlas) m_atlas->dispose();
    m_atlas.reset();
    for (auto it = m_textures.rbegin(); it != m_textures.rend(); ++it) (*it)->dispose();
    m_textures.clear();
    m_descriptor.reset();
    if (Assets::atlasIsRegister(m_atlasName)) Assets::disposeAtlas(m_atlasName);
    if (Assets::descriptorIsRegister(m_packName)) Assets::disposeDescriptor(m_packName);
    m_initialized = false;
}

MapAtlasPack& MapAtlasPack::i() {
    static MapAtlasPack pack;
    return pack;
}

void MapAtlasPack::registerAtlas(std::function<void()> onDone) {
    m_onDone = std::move(onDone);
    beginRegistration();
    step();
}

void MapAtlasPack::step() {
    if (uploadNext()) {
        // With three images the uploads come at about 0, 0.25 and 0.5 s, the atlas at 0.75 s and
        // the callback at 1 s. Capturing this works because the pack is a static that outlives the
        // process.
        Time::i().deferredProcesses().addProcess(STEP, [this] { step(); });
        return;
    }
    finishRegistration();
    Time::i().deferredProcesses().addProcess(STEP, [done = std::move(m_onDone)] {
        if (done) done();
    });
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    m_onDone = nullptr;
}

GameAtlasPack& GameAtlasPack::i() {
    static GameAtlasPack pack;
    return pack;
}

void GameAtlasPack::registerAtlas() {
    beginRegistration();
    while (uploadNext()) {
    }
    finishRegistration();
}

} // namespace zarrow

namespace {
// The packs hold atlases registered with the run that loaded them.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Atlas packs",
    [] {
        zarrow::MapAtlasPack::i().dispose();
        zarrow::GameAtlasPack::i().dispose();
    },
    zarrow::platform::ResetRegistry::GAME);
} // namespace
