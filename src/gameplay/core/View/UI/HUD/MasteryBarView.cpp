/*
 * Drives the mastery dial and its three stars in the top bar. The constructor finds the parts,
 * informStarScores() sets the bar's pivot and start angle and builds the tooltips, and setScore()
 * then turns the bar and plays each star once. Parts the layout lacks stay null and are skipped.
 */
#include "gameplay/core/View/UI/HUD/MasteryBarView.h"

#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "foundation/SfxMgr.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/ScoreMode/ScoreGameModeView.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "progress/GameMode.h"
#include "uiparser/FrameSprite.h"

#include <algorithm>
#include <numbers>

namespace zarrow {

MasteryBarView::MasteryBarView(platform::Container& root) : m_root(root) {
    m_bar1 = LayoutParts::find(&root, "topBar.masteryBar1");
    m_bar2 = LayoutParts::find(&root, "topBar.masteryBar2");
    for (int32_t n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        m_stars[static_cast<size_t>(n - 1)] =
            LayoutParts::findAs<FrameSprite>(&root, "topBar.star_" + k + "_container.star" + k);
    }
}

void MasteryBarView::informStarScores(const std::vector<int32_t>& scores, int32_t) {
    if (m_bar1) {
        m_bar1->setRotation(0);
        // Dividing by the scale gives the unscaled width for the pivot: 120 wide at scale 2 makes
        // w 60 and the pivot 30.
        const double w = m_bar1->width() / m_bar1->scaleX();
        m_bar1->setPivotX(w / 2);
        m_bar1->setPivotY(0);
        m_bar1->setX(m_bar1->x() - w / 2);
        m_bar1->setY(m_bar1->y() - 15);
        m_bar1->setRotation(MasteryBarAnimation::BASE_STAR * std::numbers::pi / 180);
    }
    if (m_bar2) m_bar2->setAlpha(0);
    for (auto& star : m_stars)
        if (star) {
            star->stop();
            star->setLoop(false);
        }
    m_tooltips.clear();
    for (int32_t n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        // A list shorter than three gives the remaining tooltips a score of 0.
        const int32_t score = static_cast<size_t>(n - 1) < scores.size() ? scores[static_cast<size_t>(n - 1)] : 0;
        m_tooltips.push_back(std::make_unique<MasteryTooltip>(m_root, "topBar.star_" + k + "_container",
                                                              "topBar.tooltip" + k, score));
    }
}

void MasteryBarView::setScore(double mastery, int32_t stars) {
    const double m = std::clamp(mastery, 0.0, 1.0);
    // The star count must be 0 to 3, as update() throws on others. The angle comes back in degrees
    // and is converted to radians for setRotation().
    const double angle = m_animation.update(m, stars);
    if (m_bar1) m_bar1->setRotation(angle * std::numbers::pi / 180);
    // The alpha test makes this a one-time switch: the second bar appears once mastery passes 0.7
    // and is not hidden again here.
    if (m > 0.7 && m_bar2 && m_bar2->alpha() == 0) m_bar2->setAlpha(1);
    for (int32_t n = 1; n <= 3; ++n) {
        bool& played = m_played[static_cast<size_t>(n - 1)];
        if (played) continue;
        // Stars are earned in order, so if this one is not reached the later ones are not either.
        if (stars < n) return;
        played = true;
        if (auto& star = m_stars[static_cast<size_t>(n - 1)]) star->gotoAndPlay(1);
        ZarrowLevel* level = Zarrow::i().zarrowLevel();
        if (level && level->mode() == GameMode::SCORE)
            if (GameView* view = GameView::current()) view->scoreModeView().makeStarFlyToCog(n);
        if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("MasteryAchieved");
        // At most one star is celebrated per call; a jump from 0 to 3 stars takes three calls to
        // play them all.
        return;
    }
}

} // namespace zarrow
