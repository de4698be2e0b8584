#include "gameplay/core/View/ScoreMode/ExtraModeWidget.h"

#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Pets.h"
#include "uiparser/FrameSprite.h"

namespace zarrow {

ExtraModeWidget::ExtraModeWidget(platform::Container& root)
    : GoalModeWidget(root, "extraModesContainer", MAX_GOAL, false) {
    m_followed.assign(m_containers.size(), false);
    if (ControllerManager* c = ControllerManager::currentOrNull()) c->pets().setWidget(this);
}

ExtraModeWidget::~ExtraModeWidget() {
    if (ControllerManager* c = ControllerManager::currentOrNull()) c->pets().setWidget(nullptr);
}

double ExtraModeWidget::x() {
    return m_holder ? m_holder->localToGlobal({0, 0}).x : 0;
}

double ExtraModeWidget::y() {
    return m_holder ? m_holder->localToGlobal({0, 0}).y : 0;
}

void ExtraModeWidget::petRescued(int32_t n) {
    if (n < 1 || static_cast<size_t>(n) > m_containers.size()) return;
    m_latest = std::max(m_latest, n);
    m_followed[static_cast<size_t>(n - 1)] = true;
    goalReached(n);
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("AnimalClock");
}

// Each frame of a followed container holds the rescued pets' pictures on their first frame.
void ExtraModeWidget::followContainer(FrameSprite&, int32_t) {
    for (int32_t i = 1; i <= m_latest && static_cast<size_t>(i) <= m_containers.size(); ++i) {
        FrameSprite& c = *m_containers[static_cast<size_t>(i - 1)];
        if (c.currentFrame() >= c.totalFrames() && m_followed[static_cast<size_t>(i - 1)])
            m_followed[static_cast<size_t>(i - 1)] = false;
        if (auto holder = std::dynamic_pointer_cast<FrameSprite>(c.getChildByName("ImageHolder"))) holder->gotoAndStop(1);
    }
}

} // namespace zarrow
