/*
 * Builds and fills the level-completed screen, reveals the earned stars through timed processes
 * and then hands over to the map, a story or a puzzle screen. display sets up the layout, the
 * texts and the star timers and joins the screen stack last. The button and the back key both end
 * in onBackToMap, which acts only at full opacity and only once. dispose undoes the display and is
 * also run by the destructor, so it has to bear repeated calls; delayed work checks a lifetime
 * token before it touches the screen.
 */
#include "gameplay/core/View/Board/EndGame/WinLevelView.h"

#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "foundation/Locale.h"
#include "foundation/SfxMgr.h"
#include "foundation/Time.h"
#include "foundation/TimeFormater.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "platform/display/Container.h"
#include "ui/DualScreenHelper.h"
#include "ui/NewBooks/NewBooksDefinition.h"
#include "ui/Puzzle/PuzzleScreen.h"
#include "ui/Story/StoryScreen.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameSprite.h"

#include <algorithm>
#include <cmath>

namespace zarrow {

namespace {
// The fallback serves both when there is no Locale at all and as the default passed to its lookup.
std::string text(const char* key, const char* fallback) {
    return Locale::hasInstance() ? Locale::i().getString(key, fallback) : std::string(fallback);
}
// Indexed by star number from 0 to 2, so display must cap the star count at 3.
const char* const STARS[] = {"star_1", "star_2", "star_3"};
} // namespace

WinLevelView::WinLevelView() : LevelResultView(NAME) {}

WinLevelView::~WinLevelView() { dispose(); }

// A challenge level gets another layout and goes without stars and leaderboard. If the layout
// cannot be built the method returns early, and the screen is neither added to the level nor
// pushed on the stack.
void WinLevelView::display(double score, double left, double cleared, const std::string& condition, double fadeSeconds) {
    Zarrow& z = Zarrow::i();
    const bool challenge = z.playingChallenge();
    // Cleared so that updateStar works again when a disposed screen is shown once more.
    m_disposed = false;
    if (!buildLayout(challenge ? "PostTournament" : "LevelCompleted")) return;
    DualScreenHelper& h = *helper();
    // Held in a member because dispose needs the same listener to detach it from the button.
    m_continue = platform::EventListener([this](platform::Event&) { onBackToMap(); });
    h.visitEventListener("BackToMapBtn", FrameButton::CLICK, m_continue);
    for (const char* panel : {"extrapoints_pnl", "additionalScore_pnl", "additionalBonus_pnl"}) h.setAlpha(panel, 0);
    h.setText("BackToMapBtn.levelComplete_backToMap_label.levelComplete_backToMap_efct",
              text("levelComplete_backToMap_efct", "Continue"));
    h.setText("levelCompleted_label.levelCompleted_title_efct", text("levelCompleted_title_efct", "Completed!!!"));
    h.setText("levelObjectives_score_label.levelCompleted_objectives_efct",
              text("levelCompleted_objectives_efct", "Objectives"));
    h.setText("levelCompleted_score_label.levelCompleted_score_efct", text("pregame_score_efct", "Score"));
    h.setText("MagicObjectText_label.levelCompleted_magicObject_efct",
              text("levelCompleted_MagicObjectText", "Free the magic object."));
    h.setText("levelComplete_boardCleared_label.levelComplete_boardCleared_efct",
              text("levelComplete_boardCleared_efct", "BOARD CLEARED"));
    h.setText("noFriends_label.pleaseWait_efct", text("leaderboard.nofriends", "No Friends Yet"));
    h.setText("pleaseWait_label.pleaseWait_efct", text("pleaseWait_efct", "Please Wait..."));
    h.setText("levelComplete_leaderboard_label.levelFailed_leaderboard_efct",
              text("levelComplete_leaderboard_efct", "Leaderboard"));
    if (!challenge)
        for (const char* star : STARS) {
            // Hidden both ways, by alpha and by visibility; updateStar has to undo both to show a
            // star.
            h.setAlpha(star, 0);
            h.setVisible(star, false);
        }

    addToLevel();
    // The shown score is the model's total after its end bonus, read now.
    ControllerManager* controller = ControllerManager::currentOrNull();
    LoseCondition* lose = controller ? controller->loseCondition() : nullptr;
    // With a score of 20000, 12 left at 100 points each and a cleared bonus of 500 this gives
    // 20000 + 15000 + 1200 + 500 = 36700. The remaining amount comes from the lose condition, not
    // from `left`, which is only displayed. Without a controller both bonuses are 0.
    m_score = score + 15000 + (lose ? double(lose->getLeft()) * lose->bonusPoints() : 0) +
              (controller ? controller->clearedBonus() : 0);
    // Any condition other than "Moves" is shown as time. Moves are cut to a whole number, so 12.7
    // reads 12.
    const bool moves = condition == "Moves";
    h.setText("levelCompleted_timeLeft_label.levelCompleted_timeLeft_efct",
              moves ? text("levelCompleted_movesLeft_efct", "MOVES LEFT") : text("levelCompleted_timeLeft_efct", "TIME LEFT"));
    h.setText("timeLeft_label.timeTxt_efct", moves ? std::to_string(static_cast<int64_t>(left))
                                                   : TimeFormater::formatTime(left, TimeFormater::MINUTES));
    h.setText("boardClearedAmount_label.text_efct", std::to_string(static_cast<int64_t>(cleared)) + " %");
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("LevelComplete");
    fade(fadeSeconds);
    h.setText("ScoreLevelCompleted_label.scoreTxt_efct", HudView::formatScore(m_score));
    if (!challenge) {
        ModelManager* model = GameResolver::modelOrNull();
        // No model means no stars; the cap keeps k inside STARS.
        const int32_t stars = std::min(model ? model->scoreManager().starsObtained() : 0, 3);
        // The delays grow with the index, 0.45, 0.9 and 1.35 for three stars, so the stars begin
        // one after the other.
        for (int32_t k = 0; k < stars; ++k)
            Time::i().deferredProcesses().addProcess(s_timeBetweenStars * (k + 1), [this, k, alive = m_lifetime.token()] {
                if (alive) updateStar(k);
            });
    }
    listenRotation();
    h.setVisible("leaderboard1", false);
    if (!challenge) {
        ZarrowLevel* level = z.zarrowLevel();
        makeLeaderboard(level ? level->levelData().index() : 0);
    }
    if (SfxMgr* sfx = SfxMgr::i())
        if (sfx->lastMusicId() != "NormalMusic") sfx->crossfadeMusic("NormalMusic", true, 5);
    pushStackScreen();
}

// Shows the star, moves its clip on by one frame and schedules itself until the last frame is
// reached. A clip of 5 frames standing on frame 1 takes four calls, to frames 2, 3, 4 and 5, and
// the fourth schedules nothing. Parts that are not clips, or are already at their last frame,
// leave `more` as it is.
void WinLevelView::updateStar(int32_t index) {
    if (m_disposed || !helper()) return;
    auto star = std::dynamic_pointer_cast<FrameSprite>(helper()->get(STARS[index], m_deviceLandscape ? 1 : 2));
    helper()->setVisible(STARS[index], true);
    helper()->setAlpha(STARS[index], 1);
    bool more = false;
    helper()->visitComponent(STARS[index], [&more](platform::DisplayObject* part) {
        auto* clip = dynamic_cast<FrameSprite*>(part);
        if (!clip) return;
        if (clip->currentFrame() < clip->totalFrames()) {
            clip->nextFrame();
            more = clip->currentFrame() < clip->totalFrames();
        }
    });
    if (!more) return;
    Time::i().deferredProcesses().addProcess(STAR_STEP, [this, index, alive = m_lifetime.token()] {
        if (alive) updateStar(index);
    });
}

// Ignores a second press and any press before the fade has finished. The purge comes first so that
// pending star steps do not run while the next screen opens.
void WinLevelView::onBackToMap() {
    if (m_backTouch || !ui() || ui()->alpha() < 1) return;
    Time::i().purge();
    m_backTouch = true;
    Zarrow& z = Zarrow::i();
    if (z.playingChallenge()) {
        dispose();
        z.displayMap();
        return;
    }
    ZarrowLevel* level = z.zarrowLevel();
    // Read before the next screen opens, because the level view goes away with that step.
    const int32_t index = level ? level->levelData().index() : 0;
    // A book the catalogue does not know counts as a story book.
    const NewBooksDefinition::Book* book = NewBooksDefinition::getNewBookByKey(z.book());
    const std::string mode = book ? book->mode : NewBooksDefinition::MODE_STORY;
    // The token covers the case where this screen is gone by the time the callback runs; dispose
    // is then skipped.
    auto close = [this, alive = m_lifetime.token()] {
        if (alive) dispose();
    };
    // The screen disposes the level view, and this screen with it, when it opens.
    if (mode == NewBooksDefinition::MODE_PUZZLE) PuzzleScreen::open(index, close);
    else if (mode == NewBooksDefinition::MODE_STORY) StoryScreen::open(index, close, true);
    else StoryScreen::open(index, close, false);
}

// The back key before the prize has landed is not taken: the screen keeps its place on the stack.
void WinLevelView::onCloseScreenEvent(CloseScreenEvent& event) {
    if (!ui() || ui()->alpha() < 1) return;
    LevelResultView::onCloseScreenEvent(event);
}

// Only the back key leads on to onBackToMap. dispose passes false, so closing the screen from code
// does not trigger Continue again.
void WinLevelView::destroyScreen(bool fromBack) {
    CMDScreen::destroyScreen(fromBack);
    if (fromBack) onBackToMap();
}

void WinLevelView::dispose() {
    Time::i().purge();
    // Reset so that the screen can be displayed and continued again; continued() therefore reads
    // false after dispose.
    m_backTouch = false;
    // Done before teardown, while the helper can still reach the button.
    if (helper()) helper()->visitRemoveEventListener("BackToMapBtn", FrameButton::CLICK, m_continue);
    teardown();
    m_disposed = true;
    // The qualified call bypasses this class's own override and goes straight to the base.
    CMDScreen::destroyScreen(false);
}

} // namespace zarrow
