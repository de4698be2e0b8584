/*
 * Runs the screen for a lost level, with three ways out: keep playing after a purchase, retry, or
 * go back to the map. Once the assets are in, onAssetsLoaded() builds the layout and tells the
 * owner, who can then call display() to fill in the result and hook up the buttons. Touch flags
 * stop a second tap, and a pending purchase also blocks the other two ways out. Each way out
 * passes through close(), which works once and leaves no helper behind, so late answers from the
 * store, the server or a popup check for a closed screen before they touch it.
 */
#include "gameplay/core/View/Board/EndGame/LoseLevelView.h"

#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "foundation/Locale.h"
#include "foundation/Time.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "logic/PIOPayments.h"
#include "logic/StoreItem.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "loading/LevelAssetsLoader.h"
#include "logic/LogicFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/Container.h"
#include "progress/GameMode.h"
#include "ui/DualScreenHelper.h"
#include "ui/GetLivesScreen.h"
#include "ui/MessagePopup.h"
#include "ui/NoConnectionPopup.h"
#include "uiparser/FrameButton.h"

#include <iostream>

namespace zarrow {

namespace {
std::string text(const char* key, const char* fallback) {
    return Locale::hasInstance() ? Locale::i().getString(key, fallback) : std::string(fallback);
}
bool connected() {
    LogicFacade* facade = Zarrow::i().playerIO();
    try {
        return facade && facade->connected();
    } catch (const std::exception&) {
        // A facade that throws counts as offline, so callers need no handling of their own.
        return false;
    }
}
std::string levelMode() {
    ZarrowLevel* level = Zarrow::i().zarrowLevel();
    // Without a level the mode falls back to MAGIC, which display() treats as a mode with an
    // objective, not as score mode.
    return level ? level->mode() : GameMode::MAGIC;
}
const bool resetRegistered = platform::ResetRegistry::add("Lose screen", [] { LoseLevelView::resetForTests(); });
} // namespace

LoseLevelView::LoseLevelView(std::function<void()> onScreenLoaded)
    : LevelResultView(NAME), m_onScreenLoaded(std::move(onScreenLoaded)) {}

// Disposing here, not only in the base destructor, takes the button listeners off while the
// members that hold them still exist.
LoseLevelView::~LoseLevelView() { dispose(); }

void LoseLevelView::onAssetsLoaded() {
    if (m_closed) return;
    if (!buildLayout("LevelFailed")) {
        std::cerr << "zarrow: the in-level pack has no LevelFailed layout\n";
        // The owner's callback is not run in this case; the screen just closes, and a later
        // display() returns at once because nothing is built.
        close();
        return;
    }
    if (ModelManager* model = GameResolver::modelOrNull())
        if (AchivementsManager* achievements = model->achivementsManager())
            if (ZarrowLevel* level = Zarrow::i().zarrowLevel())
                achievements->checkLoseLevelAndUseAllBoosters(level->levelData().index());
    DualScreenHelper& h = *helper();
    h.setText("levelFailed_title_label.levelFailed_title_efct", text("levelFailed_title_efct", "Failed!!!"));
    h.setText("levelObjectives_score_label.levelCompleted_objectives_efct", text("levelCompleted_objectives_efct", "Objectives"));
    h.setText("levelCompleted_score_label.levelCompleted_score_efct", text("pregame_score_efct", "Score"));
    h.setText("levelFailed_magicObjectText_label.levelCompleted_magicObject_efct",
              text("levelFailed_MagicObjectText", "Free the magic object."));
    h.setText("retryBtn.retry_label.retry_efct", text("levelFailed_retry", "Retry"));
    h.setText("BackToMapBtn.levelComplete_backToMap_label.levelComplete_backToMap_efct",
              text("levelComplete_backToMap_efct", "Continue"));
    h.setText("noFriends_label.pleaseWait_efct", text("leaderboard.nofriends", "No Friends Yet"));
    h.setText("pleaseWait_label.pleaseWait_efct", text("pleaseWait_efct", "Please Wait..."));
    h.setText("levelComplete_leaderboard_label.levelFailed_leaderboard_efct",
              text("levelComplete_leaderboard_efct", "Leaderboard"));
    // A copy is called, because the callback may lead to dispose(), which clears the member while
    // the function is still running.
    if (auto cb = m_onScreenLoaded) cb();
}

void LoseLevelView::display(double score, double, int32_t, const std::string& condition, bool objectiveMet,
                            double fadeSeconds, bool scoreAboveTarget) {
    if (!built() || m_closed) return;
    m_condition = condition;
    DualScreenHelper& h = *helper();
    const std::string mode = levelMode();
    const bool scoreMode = mode == GameMode::SCORE;
    // The offer is dropped in score mode, in the Kinde version, and in elixirs or magic mode once
    // the objective is met. So a magic level lost with its object freed has no offer, while one
    // lost with the object still caught has.
    m_keepOffered = !scoreMode && !Zarrow::i().isKindeVersion() &&
                    !((mode == GameMode::ELIXIRS || mode == GameMode::MAGIC) && objectiveMet);
    for (const char* part : {"keepPlayingBtn", "levelFailed_keepPlayinAmount_label", "levelFailed_keepPlayingPlus_label",
                             "movesIcon", "timeIcon"})
        h.setVisible(part, m_keepOffered);
    addToLevel();
    h.setFrame("checkerScore", objectiveMet ? 1 : 2);
    h.setFrame("checkerMagicObject", !objectiveMet && scoreAboveTarget ? 1 : 2);
    h.setText("ScoreLevelCompleted_label.scoreTxt_efct", HudView::formatScore(score));
    for (const char* part : {"timeIcon", "movesIcon", "levelFailed_keepPlayingPlus_label"}) h.setTouchable(part, false);
    const bool time = timeCondition();
    const StoreItem& item = time ? StoreItem::KEEP_PLAYING_TIME : StoreItem::KEEP_PLAYING_MOVES;
    // Only the icon that doesn't fit the level's condition is hidden. Without an offer both are
    // hidden already, and this line must not be taken as showing the other.
    if (m_keepOffered) h.setVisible(time ? "movesIcon" : "timeIcon", false);
    std::string price = "0";
    // Prices are looked up by the address of the store item, which is why item is a reference to
    // the shared object and not a copy.
    if (auto it = LevelAssetsLoader::itemsPrice().find(&item); it != LevelAssetsLoader::itemsPrice().end()) price = it->second;
    h.setText("levelFailed_keepPlayinAmount_label.text_efct", price);
    h.setText("levelFailed_keepPlayingPlus_label.levelFailed_keepPlayingAmount_efct", time ? "+30" : "+10");
    m_kpText = time ? text("levelFailed_keepPlaying_label", "Keep playing for X Seconds ")
                    : text("levelFailed_keepPlayingMoves_label", "Keep playing with X Moves");
    // Only the first marker is replaced, and a text without one stays as it is. In a timed level
    // "Play {X} more" becomes "Play 30 more".
    if (auto at = m_kpText.find("{X}"); at != std::string::npos) m_kpText.replace(at, 3, time ? "30" : "10");
    if (scoreMode) h.setEnabled("keepPlayingBtn", false);
    // This must be set before fade(), because a fade of 0 seconds calls setUIAlpha(1) at once and
    // would show the icons in score mode.
    m_iconsAllowed = !scoreMode;
    // "0" is what the store's silence leaves: no price is known, and the offer shows none rather than a free one.
    if (!connected() || price.empty() || price == "0") {
        h.setVisible("levelFailed_keepPlayinAmount_label", false);
        h.setVisible("keepPlayingBtn.dollar_label", false);
    }
    h.setText("keepPlayingBtn.levelFailed_keepPlaying_label.levelFailed_keepPlaying_efct", m_kpText);
    // The listeners are kept in members so that close() can take off the same ones that are added
    // here.
    m_keep = platform::EventListener([this](platform::Event&) { onKeepPlaying(); });
    m_retry = platform::EventListener([this](platform::Event&) { onRetry(); });
    m_back = platform::EventListener([this](platform::Event&) { onBackToMap(); });
    if (!scoreMode) h.visitEventListener("keepPlayingBtn", FrameButton::CLICK, m_keep);
    h.visitEventListener("BackToMapBtn", FrameButton::CLICK, m_back);
    h.visitEventListener("retryBtn", FrameButton::CLICK, m_retry);
    fade(fadeSeconds);
    ZarrowLevel* level = Zarrow::i().zarrowLevel();
    // The leaderboard is made before listenRotation(), so the first orientation answer reaches it
    // as well.
    makeLeaderboard(level ? level->levelData().index() : 0);
    listenRotation();
}

void LoseLevelView::onKeepPlaying() {
    // The flag stays set until the store answers or the connection warning opens, and meanwhile
    // onRetry() and onBackToMap() refuse too.
    if (m_keepTouch || m_closed || !m_keepOffered) return;
    m_keepTouch = true;
    if (!connected()) showNoInternetWarning();
    else requestKeepPlayingMoves();
}

void LoseLevelView::showNoInternetWarning() {
    // No purchase is running while the warning is up, so the other buttons may work again.
    m_keepTouch = false;
    // Moving the pointer out empties the member before the old popup is disposed, so nothing run
    // by the disposal can find it there.
    if (auto old = std::move(m_confirmationPopup)) old->disposeContents();
    m_confirmationPopup = NoConnectionPopup::showFail(
        [this, alive = m_lifetime.token()] {
            if (!alive) return;
            LogicFacade* facade = Zarrow::i().playerIO();
            if (!facade) return;
            // A successful reconnection goes on to the purchase without another tap; a failed one
            // opens the warning again, and this can repeat for as long as the player tries.
            facade->performReconnection([this, alive] { if (alive && !m_closed) requestKeepPlayingMoves(); },
                                        [this, alive] { if (alive && !m_closed) showNoInternetWarning(); });
        },
        nullptr);
}

void LoseLevelView::requestKeepPlayingMoves() {
    // Set again here because the way through the warning cleared it.
    m_keepTouch = true;
    if (auto old = std::move(m_confirmationPopup)) old->disposeContents();
    auto popup = std::make_shared<MessagePopup>();
    m_confirmationPopup = popup;
    popup->changeText(text("performing.operation", "Performing operation..."));
    // Modal while the store answers: no button, and the back key changes nothing (see onCloseScreenEvent).
    popup->setButtonState(false);
    popup->setButtonVisibility(false);
    popup->display();
    LogicFacade* facade = Zarrow::i().playerIO();
    std::shared_ptr<PIOPayments> payments;
    try {
        payments = facade ? facade->payments() : nullptr;
    } catch (const std::exception&) {
        payments.reset();
    }
    // This is the same choice as in display(), so the item bought is the one whose price was
    // shown.
    const StoreItem& item = timeCondition() ? StoreItem::KEEP_PLAYING_TIME : StoreItem::KEEP_PLAYING_MOVES;
    auto alive = m_lifetime.token();
    auto answer = [this, alive](bool success) {
        // An answer that finds the screen gone or its popup taken down is dropped; close() removes
        // the popup, so a success is acted on once.
        if (!alive || !m_confirmationPopup) return;
        m_keepTouch = false;
        m_confirmationPopup->changeText(success ? text("operation.complete", "Operation Complete!")
                                                : text("operation.cancelled", "Operation Cancelled!"));
        m_confirmationPopup->setButtonVisibility(true);
        m_confirmationPopup->setButtonState(true);
        // After a refusal the popup gets its button back and the screen stays, so the player can
        // try again or leave.
        if (!success) return;
        // The screen closes before the controller resumes play, so no lose screen lies over the
        // running level.
        close();
        if (GameView* view = GameView::current()) view->enabledSettings();
        if (ControllerManager* c = ControllerManager::currentOrNull()) c->keepPlaying();
    };
    if (!payments) {
        // Without a payment service the refusal takes the same path as one from the store, which
        // gives the popup its button back.
        answer(false);
        return;
    }
    payments->buyItem(item, [answer] { answer(true); }, [answer] { answer(false); }, true);
}

void LoseLevelView::onRetry() {
    if (m_retryTouch || m_closed || m_keepTouch) return;
    m_retryTouch = true;
    // Keep playing is locked while the life is being asked for, so that a purchase and a restart
    // cannot run side by side.
    helper()->setEnabled("keepPlayingBtn", false);
    Zarrow& z = Zarrow::i();
    LogicFacade* facade = z.playerIO();
    ZarrowLevel* level = z.zarrowLevel();
    if (!facade || !level) return;
    facade->startLevel(z.book(), level->levelData().index(), [this, alive = m_lifetime.token()](bool life) {
        // The player may have gone back to the map while the server was answering. The helper is
        // gone after close(), so this test must come before it is used.
        if (!alive || m_closed) return;
        helper()->setEnabled("keepPlayingBtn", m_keepOffered && levelMode() != GameMode::SCORE);
        if (life) {
            close();
            Zarrow::i().replayLevel();
            return;
        }
        // Retry may be tapped again after a refusal, while keep playing stays locked until the
        // lives screen closes without a purchase.
        m_retryTouch = false;
        helper()->setEnabled("keepPlayingBtn", false);
        // A bought life replays the level; a close without one gives the screen back.
        GetLivesScreen::display(
            true,
            [this, alive](bool bought) {
                if (!alive || m_closed || !bought) return;
                close();
                Zarrow::i().replayLevel();
            },
            [this, alive] {
                // After a bought life the screen is already closed, so this does nothing then.
                if (!alive || m_closed) return;
                helper()->setEnabled("keepPlayingBtn", m_keepOffered && levelMode() != GameMode::SCORE);
            });
    });
}

void LoseLevelView::onBackToMap() {
    if (m_backTouch || m_closed || m_keepTouch) return;
    m_backTouch = true;
    close();
    Zarrow& z = Zarrow::i();
    // The name is copied before displayMap() runs, so the request below names the book that was
    // just played whatever the map changes.
    const std::string book = z.book();
    z.displayMap();
    LogicFacade* facade = z.playerIO();
    // The flag is static, so one request at a time is made across all lose screens. The answer
    // captures nothing, because this screen may be destroyed by then.
    if (!s_requestingPowerups && connected() && facade) {
        s_requestingPowerups = true;
        facade->requestPowerups(book, [] { s_requestingPowerups = false; });
    }
}

// While a keep-playing purchase is under way the screen keeps its place and the level waits for the store.
void LoseLevelView::onCloseScreenEvent(CloseScreenEvent& event) {
    if (m_keepTouch) return;
    LevelResultView::onCloseScreenEvent(event);
}

// The back key acts as Continue.
void LoseLevelView::destroyScreen(bool fromBack) {
    CMDScreen::destroyScreen(fromBack);
    if (fromBack) onBackToMap();
}

void LoseLevelView::close() {
    if (m_closed) return;
    // Set before anything is taken down, so a call that comes back here during the cleanup returns
    // at once.
    m_closed = true;
    m_keepTouch = m_retryTouch = m_backTouch = false;
    if (auto popup = std::move(m_confirmationPopup)) popup->disposeContents();
    // The helper is missing when the layout was never built; otherwise the listeners must come off
    // before teardown() disposes it.
    if (helper()) {
        helper()->visitRemoveEventListener("keepPlayingBtn", FrameButton::CLICK, m_keep);
        helper()->visitRemoveEventListener("retryBtn", FrameButton::CLICK, m_retry);
        helper()->visitRemoveEventListener("BackToMapBtn", FrameButton::CLICK, m_back);
    }
    teardown();
    // The qualified call with false skips this class's own destroyScreen(), so closing does not
    // lead back into onBackToMap().
    CMDScreen::destroyScreen(false);
}

void LoseLevelView::dispose() {
    // Cleared first so that the owner is not called back about a screen it has given up.
    m_onScreenLoaded = nullptr;
    close();
}

} // namespace zarrow
