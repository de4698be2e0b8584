/*
 * Builds the extra-moves clip from two files the loader has already fetched: a layout description
 * and an atlas image. The constructor parses the layout, pulls the named clip out of it and leaves
 * it stopped for later use. If the level is not limited by moves, or something is missing, the
 * clip stays null and callers must cope with that. The atlas is also registered globally under its
 * name, and dispose undoes this.
 */
#include "gameplay/core/View/Board/Decorations/LoseConditionExtendedDecorationAssets.h"

#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "foundation/Assets.h"
#include "gameplay/core/View/Board/Decorations/BoosterDecorationAssets.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "ui/ImageUtil.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameSprite.h"
#include "uiparser/LayoutDescriptor.h"

#include <iostream>

namespace zarrow {

void LoseConditionExtendedDecorationAssets::QueueAssets(platform::LoaderQueue& queue) {
    BoosterDecorationAssets::queue(queue, "movesPowerup", SYM, ATLAS);
}

LoseConditionExtendedDecorationAssets::LoseConditionExtendedDecorationAssets() {
    ZarrowLevel* level = Zarrow::i().zarrowLevel();
    if (!level || level->levelData().pregame().loseCondition() != "Moves") return;
    const platform::LoaderItem* sym = platform::LoaderQueue::findLoaded(SYM);
    const platform::LoaderItem* image = platform::LoaderQueue::findLoaded(ATLAS);
    if (!sym || !image || !sym->content() || !image->content() || !sym->content()->bytes) return;
    try {
        m_descriptor = LayoutDescriptor::read(*sym->content()->bytes, sym->url(), LayoutDescriptor::Kind::Symbol);
        m_texture = ImageUtil::getTexture(*image->content(), image->url());
        // The descriptor's first atlas entry gives the regions, and the layout parsed below takes
        // its frames from this atlas, so the atlas has to exist first.
        m_atlas =
            std::make_shared<platform::TextureAtlas>(m_texture, m_descriptor["atlases"].at(0).get<std::string>(), ATLAS);
        Assets::registerAtlas(ATLAS, m_atlas);
        m_layout = ClipParser::parseFromObject(m_descriptor["pos"], m_atlas.get());
        platform::Container* root = m_layout ? m_layout->asContainer() : nullptr;
        m_movesAnimation = root ? std::dynamic_pointer_cast<FrameSprite>(root->getChildByName("movesLeftAnim")) : nullptr;
        if (!m_movesAnimation) throw std::runtime_error("the layout has no clip movesLeftAnim");
        // Detached from the layout so that a decoration can put it on its own layer, and stopped
        // so that it waits for gotoAndPlay.
        m_movesAnimation->removeFromParent();
        m_movesAnimation->stop();
    } catch (const std::exception& e) {
        // A broken file costs only the effect: the error is logged and whatever was already built
        // stays in the members for dispose.
        std::cerr << "zarrow: " << ATLAS << ": " << e.what() << "\n";
        m_movesAnimation.reset();
    }
}

LoseConditionExtendedDecorationAssets::~LoseConditionExtendedDecorationAssets() { dispose(); }

void LoseConditionExtendedDecorationAssets::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    if (m_movesAnimation) m_movesAnimation->dispose();
    m_movesAnimation.reset();
    if (m_timeAnimation) m_timeAnimation->dispose();
    m_timeAnimation.reset();
    if (m_layout) m_layout->dispose();
    m_layout.reset();
    // The global entry is dropped only while it is still this object's atlas; another one
    // registered since under the same name is left alone.
    if (m_atlas && Assets::getAtlas(ATLAS) == m_atlas) Assets::disposeAtlas(ATLAS);
    m_atlas.reset();
    if (m_texture) m_texture->dispose();
    m_texture.reset();
}

} // namespace zarrow
