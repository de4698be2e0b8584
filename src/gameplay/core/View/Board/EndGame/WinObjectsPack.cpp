/*
 * Turns the loaded sheet of prize and parchment pictures into a texture atlas and hands out images
 * scaled to a named size. The order is queueAssets, the load itself, then registerAtlas; until
 * then getPrize and getParchment return null. Each image handed out is also kept in a list, so
 * dispose can detach and release the images before their atlas and texture go.
 */
#include "gameplay/core/View/Board/EndGame/WinObjectsPack.h"

#include "Constants.h"
#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "foundation/Assets.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "ui/ImageUtil.h"
#include "util/PlatformUtils.h"

#include <cmath>
#include <sstream>

namespace zarrow {

namespace {
const std::string XML_ITEM = "winObjectsXML";
const std::string IMAGE_ITEM = "winObjectsImg";
// Hooks dispose into the reset registry during static initialisation; i() mentions the variable
// only to mark it as used.
const bool registered = platform::ResetRegistry::add("WinObjectsPack", [] { WinObjectsPack::i().dispose(); });
} // namespace

WinObjectsPack& WinObjectsPack::i() {
    static WinObjectsPack pack;
    (void)registered;
    return pack;
}

// Queues both files under the item names by which registerAtlas later finds them.
void WinObjectsPack::queueAssets(platform::LoaderQueue& queue) {
    const std::string base = "content/v" + Constants::VERSION + "/progress/winObjects/[HRES]winObjects";
    queue.append(platform::LoaderKind::Text, PlatformUtils::expand(base + ".xml", true), XML_ITEM);
    // Kept as its file's bytes: the win screen is the first to draw it, and most of a level goes by before.
    queue.append(platform::LoaderKind::Bytes, PlatformUtils::expand(base + ".png", true), IMAGE_ITEM);
}

void WinObjectsPack::registerAtlas() {
    // Drops an earlier atlas and its images first, so registering again leaves nothing behind. If
    // an item is then missing, the pack stays empty.
    dispose();
    const platform::LoaderItem* xml = platform::LoaderQueue::findLoaded(XML_ITEM);
    const platform::LoaderItem* image = platform::LoaderQueue::findLoaded(IMAGE_ITEM);
    if (!xml || !image || !xml->content()->bytes || !image->content()) return;
    const std::string text(xml->content()->bytes->begin(), xml->content()->bytes->end());
    m_texture = ImageUtil::getTexture(*image->content(), "winObjects.png");
    m_atlas = std::make_shared<platform::TextureAtlas>(m_texture, text, "winObjects.xml");
    Assets::registerAtlas(ATLAS, m_atlas, true);
    m_initialized = true;
}

// Reduces the asset path to the atlas name: a path ending in "winObjects/1024/crown" after the
// known prefix becomes "crownStory". No level gives an empty name.
std::string WinObjectsPack::prizeName() {
    ZarrowLevel* level = Zarrow::i().zarrowLevel();
    if (!level) return {};
    std::string name = level->levelData().prizeAsset();
    for (const std::string& prefix : {"content/v" + Constants::VERSION + "/progress/winObjects/[HRES]",
                                     "content/v" + Constants::VERSION + "/progress/winObjects/1024/"})
        for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) name.erase(at, prefix.size());
    return name + "Story";
}

// An unknown size returns the natural height, which makes the scale 1.
double WinObjectsPack::heightOf(const std::string& size, double natural) {
    if (size == NORMAL) return Constants::IS_MOBILE ? 66 : 51;
    if (size == BIG) return Constants::IS_MOBILE ? 135 : 100;
    if (size == SMALL) return Constants::IS_MOBILE ? 89 : 66;
    return natural;
}

std::shared_ptr<platform::Image> WinObjectsPack::make(const std::string& name, const std::string& size,
                                                      std::vector<std::shared_ptr<platform::Image>>& list) {
    if (!m_atlas) return nullptr;
    auto texture = m_atlas->getTexture(name);
    if (!texture) return nullptr;
    auto image = std::make_shared<platform::Image>(texture);
    // The natural height is cut to a whole number: 200.6 becomes 200, and BIG on mobile then
    // scales by 135 / 200 = 0.675. The check below avoids dividing by 0.
    const double h = std::trunc(image->height());
    if (h > 0) image->setScale(heightOf(size, h) / h);
    list.push_back(image);
    return image;
}

std::shared_ptr<platform::Image> WinObjectsPack::getPrize(const std::string& size) { return make(prizeName(), size, m_prizes); }

std::shared_ptr<platform::Image> WinObjectsPack::getParchment(const std::string& size) {
    return make(PARCHMENT, size, m_parchments);
}

// Images go before the atlas and the atlas before the texture, since each draws on the next.
// Callers must not keep using images they were given. Repeated calls do nothing more.
void WinObjectsPack::dispose() {
    for (auto* list : {&m_prizes, &m_parchments}) {
        for (auto& image : *list) {
            image->removeFromParent();
            image->dispose();
        }
        list->clear();
    }
    if (m_atlas) {
        // Another atlas may have been registered under this name since; only this pack's own is
        // removed.
        if (Assets::getAtlas(ATLAS) == m_atlas) Assets::disposeAtlas(ATLAS);
        m_atlas->dispose();
        m_atlas.reset();
    }
    if (m_texture) m_texture->dispose();
    m_texture.reset();
    m_initialized = false;
}

} // namespace zarrow
