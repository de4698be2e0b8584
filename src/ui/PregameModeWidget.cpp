/*
 * Shows the goal of a level by switching named components of a shared DualScreenHelper. refresh()
 * sets everything from the stored mode and can be repeated, since it first takes away the pictures
 * it added earlier. The widget only borrows the helper, so dispose() has to come before the helper
 * goes; after that refresh() does nothing.
 */
#include "ui/PregameModeWidget.h"

#include "Zarrow.h"
#include "foundation/Assets.h"
#include "progress/GameMode.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "progress/LevelVO.h"
#include "progress/Progress.h"
#include "ui/DualScreenHelper.h"
#include "ui/PackLayout.h"

namespace zarrow {

PregameModeWidget::PregameModeWidget(DualScreenHelper& helper, PregameVO pregame, int32_t level, bool absolute)
    : m_helper(&helper), m_pregame(std::move(pregame)), m_level(level), m_absolute(absolute) {
    refresh();
}

PregameModeWidget::~PregameModeWidget() { dispose(); }

std::string PregameModeWidget::prizeTextureName(const std::string& prizeAsset) {
    static const std::string HRES = "[HRES]";
    const size_t at = prizeAsset.find(HRES);
    // For example "ui/[HRES]crown" gives "crownStory": the tag is found at 3 and is 6 long, so the
    // copy starts at 9. Without a tag the whole text is kept.
    return (at == std::string::npos ? prizeAsset : prizeAsset.substr(at + HRES.size())) + "Story";
}

void PregameModeWidget::refresh() {
    if (!m_helper) return;
    const std::string& mode = m_pregame.mode();
    const bool magic = mode == GameMode::MAGIC;
    m_helper->setVisible("winIcons", magic);
    // Without this a second refresh would lay new pictures over the old ones.
    for (auto& image : m_images) image->removeFromParent();
    m_images.clear();
    if (magic) {
        Zarrow& z = Zarrow::i();
        // An absolute number is looked up directly, any other through the player's progress.
        // Without progress or a definition there is no texture, and the boxes stay unfilled.
        std::optional<LevelVO> level = m_absolute ? z.getAbsoluteLevel(m_level)
                                       : z.playerProgress() ? z.playerProgress()->getLevel(m_level)
                                                            : std::nullopt;
        auto atlas = Assets::getAtlas(PRIZE_ATLAS);
        auto texture = level && atlas ? atlas->getTexture(prizeTextureName(level->prizeAsset())) : nullptr;
        m_helper->visitComponent("winIcons", [&](platform::DisplayObject* icons) {
            auto* box = icons ? icons->asContainer() : nullptr;
            if (!box || !texture) return;
            for (int32_t i = 0; i < box->numChildren(); ++i) {
                if (auto image = PackLayout::fill(box->getChildAt(i).get(), texture)) m_images.push_back(image);
            }
        });
    }
    // A mode other than these four leaves "extraModes" as it was.
    if (magic) m_helper->setVisible("extraModes", false);
    else if (mode == GameMode::PETS) {
        m_helper->setVisible("extraModes", true);
        m_helper->setFrame("extraModes", 1);
    } else if (mode == GameMode::ELIXIRS) {
        m_helper->setVisible("extraModes", true);
        m_helper->setFrame("extraModes", 3);
    } else if (mode == GameMode::SCORE) {
        // The stars to reach, not the pets of the clip's first frame.
        m_helper->setVisible("extraModes", true);
        m_helper->setFrame("extraModes", 2);
    }
    m_helper->setVisible("extraModesAmount", !magic);
    m_helper->setText("extraModesAmount.text", std::to_string(m_pregame.modeGoal()));
}

void PregameModeWidget::dispose() {
    for (auto& image : m_images) image->removeFromParent();
    m_images.clear();
    m_helper = nullptr;
}

} // namespace zarrow
