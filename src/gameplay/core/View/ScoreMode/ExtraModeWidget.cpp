/*
 * Plays one top bar container for each rescued pet. Construction hands this widget to the
 * controller's pets object, and destruction clears that pointer again. A rescue enters through
 * petRescued, which lets the base start the container; the base's per-frame call then runs
 * followContainer until that container ends. The base's enable calls fillHolder, which puts a pet
 * picture in the prize's place.
 */
#include "gameplay/core/View/ScoreMode/ExtraModeWidget.h"

#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Pets.h"
#include "foundation/Assets.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/EndGame/WinObjectsPack.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "uiparser/FrameSprite.h"

#include <algorithm>

namespace zarrow {

ExtraModeWidget::ExtraModeWidget(platform::Container& root)
    : GoalModeWidget(root, "extraModesContainer", MAX_GOAL, false) {
    // Sized after the base constructor has found the containers; pet n uses index n - 1.
    m_followed.assign(m_containers.size(), false);
    if (ControllerManager* c = ControllerManager::currentOrNull()) c->pets().setWidget(this);
}

ExtraModeWidget::~ExtraModeWidget() {
    if (ControllerManager* c = ControllerManager::currentOrNull()) c->pets().setWidget(nullptr);
}

// Converts the holder's own origin on each call, so a top bar that has moved is followed; 0
// without a holder.
double ExtraModeWidget::x() {
    return m_holder ? m_holder->localToGlobal({0, 0}).x : 0;
}

double ExtraModeWidget::y() {
    return m_holder ? m_holder->localToGlobal({0, 0}).y : 0;
}

void ExtraModeWidget::petRescued(int32_t n) {
    if (n < 1 || static_cast<size_t>(n) > m_containers.size()) return;
    // max keeps followContainer's reach from shrinking when a lower number follows a higher one.
    m_latest = std::max(m_latest, n);
    m_followed[static_cast<size_t>(n - 1)] = true;
    goalReached(n);
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("AnimalClock");
}

// A pets level's goal is its pets: the holder shows a pet where the other modes show the prize, in the prize's size.
void ExtraModeWidget::fillHolder(platform::Container& holder) {
    std::shared_ptr<platform::TextureAtlas> atlas = Assets::getAtlas(Atlas::GAMEPLAY);
    std::shared_ptr<platform::Texture> texture = atlas ? atlas->getTexture(PET_TEXTURE) : nullptr;
    if (!texture) {
        GoalModeWidget::fillHolder(holder);
        return;
    }
    auto pet = std::make_shared<platform::Image>(std::move(texture));
    auto parchment = WinObjectsPack::i().getParchment(WinObjectsPack::SMALL);
    const double box = parchment ? std::max(parchment->width(), parchment->height()) : 60;
    // Fits the longer side to the box: with a box of 60, a 120 by 80 picture gets scale 0.5 and
    // shows as 60 by 40. The 1.0 prevents a division by zero.
    const double scale = box / std::max({pet->width(), pet->height(), 1.0});
    pet->setScaleX(scale);
    pet->setScaleY(scale);
    holder.addChild(pet);
}

// Each frame of a followed container holds the rescued pets' pictures on their first frame.
void ExtraModeWidget::followContainer(FrameSprite&, int32_t) {
    // Covers the earlier pets too, not just the container that is playing.
    for (int32_t i = 1; i <= m_latest && static_cast<size_t>(i) <= m_containers.size(); ++i) {
        FrameSprite& c = *m_containers[static_cast<size_t>(i - 1)];
        if (c.currentFrame() >= c.totalFrames() && m_followed[static_cast<size_t>(i - 1)])
            m_followed[static_cast<size_t>(i - 1)] = false;
        if (auto holder = std::dynamic_pointer_cast<FrameSprite>(c.getChildByName("ImageHolder"))) holder->gotoAndStop(1);
    }
}

} // namespace zarrow
