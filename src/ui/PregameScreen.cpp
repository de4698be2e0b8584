/*
 * Runs the screen shown before a level, from loading through booster purchases to the start of
 * play. loadAndDisplay() makes the screen own itself through m_self, onAssetsLoaded() finds the
 * level and builds the layout, and close() undoes it all and lets go of that ownership. Booster
 * counts live in the shared BoostersStock: purchases and facade updates both lead to
 * rereadStock(), which fills it and then refreshes the badges. Answers that may come late hold a
 * weak pointer or a lifetime token, and m_disposed stops work on a closed screen.
 */
#include "ui/PregameScreen.h"

#include "AccoladesHandler.h"
#include "BasicController.h"
#include "ScreenBlocker.h"
#include "SecondEvent.h"
#include "TimeDisplayer.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "gameplay/core/Controller/BoostersStock.h"
#include "logic/PIOPayments.h"
#include "logic/StoreItem.h"
#include "gameplay/core/util/BoosterType.h"
#include "loading/AtlasPack.h"
#include "logic/LevelSummaryVO.h"
#include "logic/PlayerPowerupsVO.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "progress/Progress.h"
#include "services/MobileUtils.h"
#include "services/ZarrowAdsManager.h"
#include "services/ZarrowTracker.h"
#include "ui/DualScreenHelper.h"
#include "ui/GetLivesScreen.h"
#include "ui/IntermediateLoading.h"
#include "ui/Leaderboard.h"
#include "ui/LeaderboardEntry.h"
#include "ui/MessagePopup.h"
#include "ui/PackLayout.h"
#include "ui/PregameModeWidget.h"
#include "ui/PrepurchaseBoosters.h"
#include "ui/Map/MapScreen.h"
#include "ui/UIFacade.h"
#include "ui/UILayers.h"
#include "uiparser/FrameButton.h"

#include <charconv>
#include <iostream>

namespace zarrow {

namespace {
// Returns a reference so that callers can also set the pointer. It does not own the screen; m_self
// does.
PregameScreen*& currentSlot() {
    static PregameScreen* screen = nullptr;
    return screen;
}
// An open screen holds itself until it closes: the reset closes it, or it outlives the run.
const bool registered = platform::ResetRegistry::add("PregameScreen", [] { PregameScreen::disposeOpen(); },
                                                     platform::ResetRegistry::GAME);

const std::string PACK_FILE = "ZRWmap.swfpck";
const char* const GREYS[] = {"verrantPowerupGrey", "pavinaPowerupGrey", "movesLeftPowerupGrey", "timePowerupGrey"};
const std::string WEEK = "weeklyTournament";

void setBoosterStocks(const PlayerPowerupsVO& powerups) {
    BoostersStock& stock = BoostersStock::getInstance();
    for (const BoosterType* type : {&BoosterType::HAMMER, &BoosterType::PAVINA_MACHINE, &BoosterType::MOVES_POWERUP,
                                    &BoosterType::TIME_POWERUP}) {
        // The facade's counts are looked up by booster name and overwrite the local ones.
        stock.setStock(*type, powerups.getPowerupCount(type->name()));
    }
}
} // namespace

PregameScreen* PregameScreen::current() { return currentSlot(); }

void PregameScreen::disposeOpen() {
    if (PregameScreen* open = currentSlot()) {
        // Dropped first, so this forced closing does not run the opener's callback.
        open->m_onClosed = nullptr;
        open->close();
    }
}

PregameScreen::PregameScreen(int32_t level, std::function<void()> onClosed, bool absolute)
    : JITScreen(NAME), m_level(level), m_onClosed(std::move(onClosed)), m_absolute(absolute) {}

PregameScreen::~PregameScreen() {
    // Compared first, because a newer screen may have taken the slot by now.
    if (currentSlot() == this) currentSlot() = nullptr;
}

PregameScreen::Slot PregameScreen::slot(int32_t index, bool movesLevel) {
    // Any index other than 1 or 2 means the third slot. Its booster and grey overlay depend on
    // whether the level is lost by moves or by time, while its remaining names are the same for
    // both.
    switch (index) {
    case 1:
        return {&BoosterType::HAMMER, "bubbleAmount1_Btn", "powerupAmount1_Btn", "verrantPowerup", "verrantPowerupGrey",
                "verrantPowerupLocked"};
    case 2:
        return {&BoosterType::PAVINA_MACHINE, "bubbleAmount2_Btn", "powerupAmount2_Btn", "pavinaPowerup",
                "pavinaPowerupGrey", "PavinaPowerupLocked"};
    default:
        return {movesLevel ? &BoosterType::MOVES_POWERUP : &BoosterType::TIME_POWERUP, "bubbleAmount3_Btn",
                "powerupAmount3_Btn", "movesLeftPowerup", movesLevel ? "movesLeftPowerupGrey" : "timePowerupGrey",
                "movesLeftPowerupLocked"};
    }
}

bool PregameScreen::offered(int32_t index) const {
    // Until the level's definition is found no booster is offered.
    if (!m_levelVO) return false;
    const PregameVO& p = m_levelVO->pregame();
    return index == 1 ? p.booster1() : index == 2 ? p.booster2() : p.booster3();
}

std::string PregameScreen::formatScore(const std::string& score) {
    int64_t value = 0;
    const char* begin = score.data();
    const char* end = begin + score.size();
    while (begin < end && *begin == ' ') ++begin;
    // Reads the leading digits and ignores what follows, so " 12000" gives 12000 and "1500 pts"
    // gives 1500. Text without a leading number, an empty one or a value too large for 64 bits
    // becomes 0. A plus sign is not accepted by from_chars and gives 0 as well.
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr == begin) value = 0;
    return LeaderboardEntry::groupedScore(value);
}

std::string PregameScreen::title(const std::string& text, int32_t shownLevel) {
    std::string out = text;
    // Only the first capital X is replaced: "Level X" with 12 becomes "Level 12". A translation
    // without an X is shown unchanged.
    if (const size_t at = out.find('X'); at != std::string::npos) out.replace(at, 1, std::to_string(shownLevel));
    return out;
}

void PregameScreen::loadAndDisplay(bool showLoading, bool hideLoadingOnComplete) {
    if (m_disposed || m_self) return;
    // The screen must already be held by a shared_ptr, or shared_from_this() throws. From here on
    // it keeps itself alive until close() empties m_self, and a set m_self also turns a second
    // call away.
    m_self = shared_from_this();
    currentSlot() = this;
    JITScreen::loadAndDisplay(showLoading, hideLoadingOnComplete);
}

void PregameScreen::onAssetsLoaded() {
    // The load can finish after the screen was closed, and building then would put up a layout
    // that nobody removes.
    if (m_disposed) return;
    Zarrow& z = Zarrow::i();
    m_levelVO = m_absolute ? z.getAbsoluteLevel(m_level)
                : z.playerProgress() ? z.playerProgress()->getLevel(m_level)
                                     : std::nullopt;
    if (!m_levelVO) {
        std::cerr << "zarrow: pregame: level " << m_level << (m_absolute ? " (absolute)" : "")
                  << " has no definition\n";
        // Closing still runs m_onClosed, so the opener learns that the screen is gone even though
        // it was not shown.
        close();
        return;
    }
    try {
        m_layout = PackLayout::build(MapAtlasPack::i(), SYMBOL, PACK_FILE);
    } catch (const std::exception& e) {
        std::cerr << "zarrow: pregame: " << e.what() << "\n";
        close();
        return;
    }
    build();
}

// The order matters: the helper wraps the finished layout, m_moves must be known before the slots
// are wired, and the mode widget, stock badges and leaderboard all work through the helper.
void PregameScreen::build() {
    Zarrow& z = Zarrow::i();
    // Starts invisible; the tween near the end of this method fades it in.
    m_layout->setAlpha(0);
    m_blocker = std::make_shared<ScreenBlocker>(0, 0.01);
    UILayers* layers = UILayers::current();
    if (layers) {
        // With layers the blocker lies on the map and the layout on the pregame layer. Without
        // them both share one holder, where the blocker goes in first so that the layout ends up
        // above it.
        layers->map()->addChild(m_blocker);
        layers->pregame()->addChild(m_layout);
    } else if (auto& holder = z.uiHolder()) {
        holder->addChild(m_blocker);
        holder->addChild(m_layout);
    }
    m_helper = std::make_unique<DualScreenHelper>(m_layout, true);
    // The grey overlays must not catch the touches meant for the booster icons.
    for (const char* grey : GREYS) m_helper->setTouchable(grey, false);
    m_helper->setTouchable("timePowerup", false);

    const Locale& locale = Locale::i();
    const PregameVO& pregame = m_levelVO->pregame();
    std::string lose = pregame.loseCondition();
    // The cast to unsigned char is needed because tolower() is undefined for negative values.
    // "Moves" and "MOVES" both count as a moves level; any other text makes it a time level.
    for (char& c : lose) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    m_moves = lose == "moves";
    const struct {
        const char* path;
        const char* key;
        const char* fallback;
    } texts[] = {
        {"levelObjectives_score_efct.levelCompleted_objectives_efct", "pregame_objective", "Objective"},
        {"pregameFree_Label.pregame_free_efct", "pregame_free_efct", "Free"},
        {"pregameScore_Label.pregame_score_efct", "pregame_score_efct", "Score"},
        {"selectBoosters_efct.pregame_selectBoosters_efct", "pregame_selectBoosters_efct", "Select Boosters"},
        {"levelComplete_leaderboard_label.levelFailed_leaderboard_efct", "levelComplete_leaderboard_efct",
         "Leaderboard"},
        {"noFriends_label.pleaseWait_efct", "leaderboard.nofriends", "No Friends Yet"},
        {"pleaseWait_label.pleaseWait_efct", "pleaseWait_efct", "Please Wait..."},
        {"PregemaBuyBtn.pregame_play_label.pregame_play_efct", "pregame_play_efct", "Play"},
        {"InviteFriendsBtn.invite_label.text_efct", "invite.friends.title", "Invite Friends"},
    };
    for (const auto& t : texts) m_helper->setText(t.path, locale.getString(t.key, t.fallback));
    const std::string loseKey = m_moves ? "Moves" : "Time";
    m_helper->setText("pregameTime_Label.pregame_time_efct", locale.getString(loseKey, loseKey));

    m_helper->setVisible(WEEK, z.playingChallenge());
    if (z.playingChallenge()) {
        m_helper->setText(WEEK + ".weeklyTournament_label.levelWeekTitle_efct",
                          locale.getString("weekly.challenge.title", "Weekly Challenge"));
        // Filled once by hand, so the counters are right before the first one-second event
        // arrives.
        tickChallenge();
        m_challengeListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
            if (alive) tickChallenge();
        });
        BasicController::getInstance().addEventListener(SecondEvent::ONE_SECOND_CHALLENGE, m_challengeListener);
    }
    m_helper->setVisible("InviteFriendsBtn", false);

    // The screen owns the popup and the popup keeps this callback, so a strong pointer here would
    // make a cycle and the screen would not be freed.
    auto weak = std::weak_ptr<PregameScreen>(shared_from_this());
    m_popup = std::make_shared<PrepurchaseBoosters>(
        *m_helper, [weak](const BoosterType& type, std::shared_ptr<MessagePopup> popup) {
            if (auto self = weak.lock()) self->purchaseBooster(type, std::move(popup));
        });
    m_popup->removeStackScreen();

    wireSlots();

    if (m_moves) {
        m_helper->setVisible("clockPregame", false);
        m_helper->setVisible("timePowerup", false);
    } else {
        m_helper->setVisible("movesLeftPregame", false);
        m_helper->setVisible("movesPowerup", false);
    }
    m_helper->setText("pregameScoreAmount_Label.scoreTxt_efct", formatScore(pregame.score()));
    m_helper->setText("pregameTimeCounter_Label.timeTxt_efct", pregame.loseLimit());
    // An absolute number is the level's own; only a book's numbers start after the books before it.
    const int32_t shown = m_absolute ? m_level : m_level + z.bookInitialLevel();
    m_helper->setText("levelLabel_text.pregame_title_efct",
                      title(locale.getString("pregame_title_efct", "Level X"), shown));
    m_closeListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
        if (alive) close();
    });
    m_helper->visitEventListener("xBtn", FrameButton::CLICK, m_closeListener);
    showStars();

    m_modeWidget = std::make_unique<PregameModeWidget>(*m_helper, pregame, m_level, m_absolute);
    updateStock();
    m_leaderboard = std::make_unique<Leaderboard>(m_level, *m_helper,
                                                  PackLayout::symbol(MapAtlasPack::i(), SYMBOL, PACK_FILE),
                                                  MapAtlasPack::i().atlas());

    platform::Scheduler::i().tween(m_layout, FADE_IN)->fadeTo(1);
    // The callback holds a plain this without a token, which is why close() has to stop the
    // following.
    PackLayout::follow(m_orientationListener, [this](bool landscape) { onOrientation(landscape); });
    addStockHandler();
}

void PregameScreen::wireSlots() {
    auto alive = m_lifetime.token();
    for (int32_t i = 1; i <= 3; ++i) {
        const Slot s = slot(i, m_moves);
        const bool on = offered(i);
        m_helper->setTouchable(s.touchIcon, true);
        // For an offered booster the button and the icon both lead to buySlot(), and the lock is
        // made transparent and lets touches through. For one that is not offered the button is
        // disabled and the lock takes the touches instead.
        if (on) {
            platform::EventListener click([this, alive, i](platform::Event&) {
                if (alive) buySlot(i);
            });
            m_helper->visitEventListener(s.buyButton, FrameButton::CLICK, click);
            m_slotListeners.push_back(click);
            m_helper->visitComponent(s.touchIcon, [this, alive, i](platform::DisplayObject* icon) {
                if (!icon) return;
                m_slotListeners.push_back(icon->addEventListener(
                    platform::DisplayEvent::TOUCH, [this, alive, i, icon](platform::Event& e) {
                        if (!alive) return;
                        // Only the end of a touch on the icon counts, so one tap buys once and not
                        // on each phase.
                        if (static_cast<platform::TouchEvent&>(e).getTouch(icon, platform::TouchPhase::Ended)) buySlot(i);
                    }));
            });
            m_helper->setAlpha(s.locked, 0);
            m_helper->setTouchable(s.locked, false);
        } else {
            m_helper->setEnabled(s.buyButton, false);
            m_helper->setTouchable(s.locked, true);
        }
    }
    m_playListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive) onPlay();
    });
    m_helper->visitEventListener("PregemaBuyBtn", FrameButton::CLICK, m_playListener);
}

void PregameScreen::buySlot(int32_t index) {
    // The offer is checked again here, so no caller can open a purchase for a booster this level
    // does not have.
    if (m_disposed || !m_popup || !offered(index)) return;
    m_popup->purchase(*slot(index, m_moves).booster);
}

void PregameScreen::showStars() {
    // All stars start hidden, because the summaries may arrive later or not at all.
    for (int32_t i = 1; i <= 3; ++i) m_helper->setVisible("pregameStar" + std::to_string(i), false);
    // The map's summaries are the current book's; a level of another book (the weekly challenge's absolute number)
    // shows none rather than another level's stars.
    LogicFacade* facade = Zarrow::i().playerIO();
    if (m_absolute) return;
    const int32_t index = m_levelVO->index();
    auto show = [this, index](const std::vector<LevelSummaryVO>& levels) {
        if (m_disposed || !m_helper) return;
        // The level index starts at 1 and the list at 0, so index 3 reads entry 2. An index below
        // 1 or beyond the list gives 0 stars. With 2 stars the loop shows the first two and hides
        // the third.
        const int32_t stars = index >= 1 && static_cast<int64_t>(levels.size()) > index - 1
                                  ? levels[static_cast<size_t>(index - 1)].stars()
                                  : 0;
        for (int32_t i = 1; i <= 3; ++i) m_helper->setVisible("pregameStar" + std::to_string(i), stars >= i);
    };
    // The map's summaries as last read; without a map, the book's levels from the facade.
    if (UIFacade* ui = Zarrow::i().uiFacade(); ui && ui->mapScreen()) {
        show(ui->mapScreen()->logicLevels());
        return;
    }
    if (!facade) return;
    facade->getLevelsData(Zarrow::i().book(), [show, alive = m_lifetime.token()](const std::vector<LevelSummaryVO>& levels) {
        // The token comes first because the copied function uses this as soon as it is called.
        if (alive) show(levels);
    });
}

void PregameScreen::tickChallenge() {
    if (m_disposed || !m_helper) return;
    // A time already past is clamped to 0 so that the counters do not turn negative.
    const std::string week = TimeDisplayer::displayWeek(std::max(0, Zarrow::i().timeChallenge()));
    std::vector<std::string> fields;
    size_t from = 0;
    // Splits the text at its colons, and the rest after the last colon becomes the final field.
    // "02:03" fills the first two counters with 02 and 03 and the other two with 00; fields beyond
    // the fourth are ignored.
    for (size_t at; (at = week.find(':', from)) != std::string::npos; from = at + 1) fields.push_back(week.substr(from, at - from));
    fields.push_back(week.substr(from));
    for (size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        m_helper->setText(WEEK + ".levelWeekCounter" + n + "_label.levelWeekCounter" + n + "_efct",
                          i < fields.size() ? fields[i] : "00");
    }
}

void PregameScreen::updateStock() {
    if (m_disposed || !m_helper) return;
    const BoostersStock& stock = BoostersStock::getInstance();
    for (int32_t i = 1; i <= 3; ++i) {
        const Slot s = slot(i, m_moves);
        const std::string badge = std::string(s.badge) + ".text";
        // A booster that is not offered shows no count: its badge is emptied and made transparent.
        if (!offered(i)) {
            m_helper->setAlpha(s.badge, 0);
            m_helper->setText(badge, "");
            continue;
        }
        const int32_t count = stock.getStock(*s.booster);
        m_helper->setText(badge, std::to_string(count));
        // Overlays only ever go: a stock that drops back to 0 during the visit keeps the slot lit.
        if (count > 0) m_helper->setAlpha(s.grey, 0);
        // The third slot has one grey overlay for moves and one for time. The one that belongs to
        // the other kind of level is cleared whatever the stock is.
        if (i == 3) m_helper->setAlpha(m_moves ? "timePowerupGrey" : "movesLeftPowerupGrey", 0);
    }
}

void PregameScreen::addStockHandler() {
    LogicFacade* facade = Zarrow::i().playerIO();
    // The flag keeps the handler from being registered twice, since both build() and
    // finishPurchase() come here.
    if (!facade || m_stockHandlerOn) return;
    if (!m_stockHandler) {
        // The handler is made once and kept, because removal has to pass the same pointer. It
        // holds the screen weakly, so being registered with the facade does not keep a closed
        // screen alive.
        auto weak = std::weak_ptr<PregameScreen>(shared_from_this());
        m_stockHandler = std::make_shared<const std::function<void()>>([weak] {
            if (auto self = weak.lock()) self->rereadStock(false);
        });
    }
    facade->addUpdateItemSecondaryHandler(m_stockHandler);
    m_stockHandlerOn = true;
}

void PregameScreen::removeStockHandler() {
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade || !m_stockHandlerOn) return;
    facade->removeUpdateItemSecondaryHandler(m_stockHandler);
    m_stockHandlerOn = false;
}

void PregameScreen::purchaseBooster(const BoosterType& type, std::shared_ptr<MessagePopup> popup) {
    if (m_disposed) {
        // The popup was handed over, so a screen that has closed in the meantime must still
        // dispose of it.
        if (popup) popup->disposeContents();
        return;
    }
    const StoreItem* item = StoreItem::getPowerup(type);
    LogicFacade* facade = Zarrow::i().playerIO();
    auto payments = facade ? facade->payments() : nullptr;
    // The general stock handler is off while the purchase runs, so that the purchase follows the
    // stock through its own reads. finishPurchase() puts it back.
    removeStockHandler();
    m_confirmation = std::move(popup);
    if (m_confirmation) {
        // The popup stays open but cannot be answered until finishPurchase() gives its button
        // back.
        m_confirmation->setButtonState(false);
        m_confirmation->setButtonVisibility(false);
    }
    if (!item || !payments) {
        finishPurchase("operation.cancelled", "Operation Cancelled!");
        return;
    }
    // Taken before buying, because onStockRead() later recognises the delivery by comparing
    // against this snapshot.
    AccoladesHandler::getInstance().initSnapshot(item->id());
    auto weak = std::weak_ptr<PregameScreen>(shared_from_this());
    payments->buyItem(
        *item,
        [weak] {
            if (auto self = weak.lock()) self->onPurchaseCompleted();
        },
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            // The snapshot is given up before the popup reports the cancellation, as no delivery
            // is awaited any more.
            AccoladesHandler::getInstance().cancel();
            self->finishPurchase("operation.cancelled", "Operation Cancelled!");
        });
}

void PregameScreen::onPurchaseCompleted() { rereadStock(true); }

// Waits STOCK_DELAY, then reads the counts with forceOnline set. The weak pointer is passed
// through both steps, so neither the wait nor the request prolongs the life of the screen.
void PregameScreen::rereadStock(bool fromPurchase) {
    auto weak = std::weak_ptr<PregameScreen>(shared_from_this());
    platform::Scheduler::i().delayCall(
        [weak, fromPurchase] {
            LogicFacade* facade = Zarrow::i().playerIO();
            if (!facade) return;
            LogicOptions options;
            options.forceOnline = true;
            facade->getPlayerPowerups(
                [weak, fromPurchase](const PlayerPowerupsVO& powerups) {
                    // A closed screen still brings the stock up to date.
                    setBoosterStocks(powerups);
                    if (auto self = weak.lock()) self->onStockRead(powerups, fromPurchase);
                },
                options);
        },
        STOCK_DELAY);
}

void PregameScreen::onStockRead(const PlayerPowerupsVO&, bool fromPurchase) {
    if (m_disposed) return;
    if (!fromPurchase) {
        // A read that came from an update and not from a purchase only hides the loading sign and
        // refreshes the badges.
        IntermediateLoading::hide();
        updateStock();
        return;
    }
    auto weak = std::weak_ptr<PregameScreen>(shared_from_this());
    // A changed stock ends the purchase right away. Otherwise the outcome is left to the two
    // callbacks: the first reads the stock once more, the second ends the purchase with the
    // pending message.
    const bool changed = AccoladesHandler::getInstance().compareSnapshot(
        [weak] {
            if (auto self = weak.lock()) self->rereadStock(true);
        },
        m_confirmation,
        [weak] {
            if (auto self = weak.lock()) self->finishPurchase("purchase.pending", "Your purchase is on its way: it will show in your stock shortly.");
        });
    if (changed) finishPurchase("operation.complete", "Operation Complete!");
}

void PregameScreen::finishPurchase(const std::string& key, const std::string& fallback) {
    // Every way a purchase ends on an open screen comes through here. The popup is moved out of
    // the member, so it stays up with its result for the player to dismiss, and close() no longer
    // disposes of it.
    if (auto popup = std::move(m_confirmation)) {
        popup->changeText(Locale::i().getString(key, fallback));
        popup->setButtonState(true);
        popup->setButtonVisibility(true);
    }
    if (m_disposed) return;
    addStockHandler();
    updateStock();
}

void PregameScreen::onPlay() {
    if (m_disposed || m_playPressed || !m_helper) return;
    // One request: a second press while the answer is on its way would spend a second life.
    m_playPressed = true;
    Zarrow& z = Zarrow::i();
    if (ZarrowAdsManager* ads = z.adsManager()) ads->cacheInterstitial();
    LogicFacade* facade = z.playerIO();
    if (!facade) return;
    auto weak = std::weak_ptr<PregameScreen>(shared_from_this());
    // The answer may come after the screen was closed; the weak pointer then fails to lock and no
    // level is started.
    facade->startLevel(z.book(), m_level, [weak](bool started) {
        if (auto self = weak.lock()) self->onPlayAnswer(started);
    });
}

void PregameScreen::onPlayAnswer(bool started) {
    if (m_playAnswered || m_disposed) return;
    m_playAnswered = true;
    // close() empties m_self, so this pointer keeps the object alive to the end of the method.
    auto keep = shared_from_this();
    const int32_t level = m_level;
    const std::optional<LevelVO> data = m_levelVO;
    // The screen closes before anything else opens, which means m_onClosed has run by the time the
    // level or the lives screen appears.
    close();
    if (started) {
        Zarrow::i().playLevel(level);
        if (data) ZarrowTracker::instance().onMissionStarted(*data);
    } else {
        GetLivesScreen::display();
    }
}

void PregameScreen::onOrientation(bool landscape) {
    if (m_disposed || !m_helper) return;
    // The helper turns first, because the leaderboard, the popup and the mode widget are then
    // updated for the new orientation.
    m_helper->setOrientation(landscape);
    if (m_layout) m_layout->setY(0);
    if (m_leaderboard) m_leaderboard->onOrientationChange(landscape);
    if (m_popup) m_popup->onOrientationChange(landscape);
    if (m_modeWidget) m_modeWidget->refresh();
}

void PregameScreen::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(fromBackKey);
    // Only the back key closes the screen from here; other calls stop at the base class.
    if (fromBackKey) close();
}

void PregameScreen::close() {
    if (m_disposed) return;
    // Set before any teardown, so a call to close() from within one of the steps below returns at
    // once.
    m_disposed = true;
    // Takes over the screen's hold on itself until this method returns. Without it, emptying
    // m_self could destroy the object halfway through.
    auto keep = std::move(m_self);
    if (currentSlot() == this) currentSlot() = nullptr;
    removeStockHandler();
    PackLayout::stopFollowing(m_orientationListener);
    if (auto blocker = std::move(m_blocker)) {
        blocker->removeFromParent();
        blocker->dispose();
    }
    if (auto popup = std::move(m_confirmation)) popup->disposeContents();
    // The widget, the popup and the leaderboard were given the helper, so they are disposed of
    // while it still exists.
    if (m_modeWidget) m_modeWidget->dispose();
    if (auto popup = std::move(m_popup)) popup->disposeContents();
    if (auto board = std::move(m_leaderboard)) {
        board->cancelLoad();
        board->disposeContents();
    }
    if (auto layout = std::move(m_layout)) {
        // The fade may still be running when the screen closes early, and its tween must not go on
        // with a disposed layout.
        platform::Scheduler::i().removeTweens(layout.get());
        layout->removeFromParent();
        layout->dispose();
    }
    if (auto helper = std::move(m_helper)) helper->dispose();
    // Registered only for the weekly challenge, so on other levels there is nothing to remove.
    if (m_challengeListener) {
        BasicController::getInstance().removeEventListener(SecondEvent::ONE_SECOND_CHALLENGE, m_challengeListener);
    }
    removeStackScreen();
    // Comes last, so the opener finds the screen fully taken down and may open another one. Moving
    // the callback out means it runs at most once.
    if (auto closed = std::move(m_onClosed)) closed();
}

} // namespace zarrow
