/*
 * Loads a results layout, asks the server facade for a ranking and fills scrollable lists with it.
 * display() creates the screen, loading leads to onAssetsLoaded(), the answer to onRanking(), and
 * the end of the fade-in to fillList(). The layout stays transparent until the answer has come.
 * Buttons and the back key close through fadeOut(), while errors and resets go straight to
 * closeNow(), where both paths end. Callbacks carry a lifetime token because they can outlast the
 * screen.
 */
#include "ui/WeeklyChallengeScreen.h"

#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "loading/AtlasPack.h"
#include "logic/LogicFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/Container.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextureAtlas.h"
#include "services/MobileUtils.h"
#include "ui/DualScreenHelper.h"
#include "ui/IntermediateLoading.h"
#include "ui/LeaderboardEntry.h"
#include "ui/PackLayout.h"
#include "ui/Scrollbar.h"
#include "ui/UILayers.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/ScrollableComponent.h"

#include <iostream>

namespace zarrow {

namespace {
// The flag is raised in display() and the pointer follows in loadAndDisplay(). Both are cleared in
// closeNow(), so the flag also covers the time spent loading.
struct Shared {
    bool displaying = false;
    WeeklyChallengeScreen* current = nullptr;
};
Shared& shared() {
    static Shared state;
    return state;
}
// The reset closes the open screen first, because closing needs the pointer that the second step
// wipes.
const bool registered = platform::ResetRegistry::add(
    "WeeklyChallengeScreen",
    [] {
        WeeklyChallengeScreen::disposeOpen();
        shared() = Shared();
    },
    platform::ResetRegistry::GAME);

const std::string PACK_FILE = "ZRWmap.swfpck";
} // namespace

void WeeklyChallengeScreen::display(bool) {
    Shared& s = shared();
    if (s.displaying) return;
    s.displaying = true;
    // This local pointer ends with the function. The screen lives on through m_self, which
    // loadAndDisplay() sets.
    auto screen = std::make_shared<WeeklyChallengeScreen>();
    screen->loadAndDisplay(true, false);
}

bool WeeklyChallengeScreen::isDisplaying() { return shared().displaying; }
WeeklyChallengeScreen* WeeklyChallengeScreen::current() { return shared().current; }

void WeeklyChallengeScreen::disposeOpen() {
    if (WeeklyChallengeScreen* screen = shared().current) screen->closeNow();
}

// The index counts from zero, hence the added one: 1 gives "2" plus its suffix, while 3 gives a
// bare "4".
std::string WeeklyChallengeScreen::placeText(int32_t myIndex) {
    if (myIndex < 0) return {};
    const Locale& locale = Locale::i();
    const std::string place = std::to_string(myIndex + 1);
    switch (myIndex) {
    case 0: return place + locale.getString("weekly.challenge.first", "st");
    case 1: return place + locale.getString("weekly.challenge.second", "nd");
    case 2: return place + locale.getString("weekly.challenge.third", "rd");
    default: return place;
    }
}

WeeklyChallengeScreen::WeeklyChallengeScreen() : JITScreen(NAME) {}

WeeklyChallengeScreen::~WeeklyChallengeScreen() {
    // Compared first, so that destroying an older screen doesn't clear the pointer to a newer one.
    if (shared().current == this) shared().current = nullptr;
}

void WeeklyChallengeScreen::loadAndDisplay(bool showLoading, bool hideLoadingOnComplete) {
    // m_self also marks a screen that has already started, so a second call does nothing. The
    // object must be owned by a shared_ptr, or shared_from_this() throws.
    if (m_disposed || m_self) return;
    m_self = shared_from_this();
    // Set before loading starts, so that disposeOpen() can also close a screen that is still
    // loading.
    shared().current = this;
    JITScreen::loadAndDisplay(showLoading, hideLoadingOnComplete);
}

void WeeklyChallengeScreen::onAssetsLoaded() {
    if (m_disposed) return;
    try {
        m_layout = PackLayout::build(MapAtlasPack::i(), SYMBOL, PACK_FILE);
    } catch (const std::exception& e) {
        std::cerr << "zarrow: weekly tournament results: " << e.what() << "\n";
        // Closing also lowers the displaying flag. Without that, one failed layout would keep
        // display() from ever opening the screen again until a reset.
        closeNow();
        return;
    }
    m_layout->setAlpha(0);
    m_helper = std::make_unique<DualScreenHelper>(m_layout, MobileUtils::isMobile());
    m_blocker = std::make_shared<ScreenBlocker>(0x000000, 0.5);
    if (UILayers* layers = UILayers::current()) {
        // The blocker goes in first so that it lies under the layout and over what the layer
        // already holds.
        layers->map()->addChild(m_blocker);
        layers->map()->addChild(m_layout);
    } else if (auto& holder = Zarrow::i().uiHolder()) {
        holder->addChild(m_blocker);
        holder->addChild(m_layout);
    }
    PackLayout::follow(m_orientationListener, [this](bool landscape) {
        if (m_helper) m_helper->setOrientation(landscape);
    });
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    facade->getLeaderboardChallenge(
        true, Zarrow::i().numberChallenge() - 1,
        [this, alive = m_lifetime.token()](const std::vector<FriendSummaryVO>& ranking, int32_t myIndex,
                                           const std::optional<LogicFacade::ChallengeReward>& reward) {
            // The token is tested first, because the other conditions read members of a screen
            // that may be gone. m_answered lets one answer through, as a second would build the
            // lists again.
            if (!alive || m_disposed || m_closing || m_answered) return;
            m_answered = true;
            // The copy lives only for this call, so onRanking() must not keep the pointer it
            // receives.
            Reward r;
            if (reward) r = Reward{reward->units, reward->boosterKey};
            onRanking(ranking, myIndex, reward ? &r : nullptr);
        });
}

void WeeklyChallengeScreen::onRanking(const std::vector<FriendSummaryVO>& ranking, int32_t myIndex, const Reward* reward) {
    IntermediateLoading::hide();
    m_ranking = ranking;
    // Both buttons share this listener, so claiming and closing take the same path.
    m_closeListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
        if (alive) fadeOut();
    });
    m_helper->visitEventListener("xBtn", FrameButton::CLICK, m_closeListener);
    m_helper->visitEventListener("ClaimRewardBtn", FrameButton::CLICK, m_closeListener);
    m_helper->setVisible("facebookConnect", false);
    m_helper->setVisible("InviteFriendsBtn", false);
    const Locale& locale = Locale::i();
    m_helper->setText("weeklyTournamentResultsText_label.weeklyTournamentResultsText_efct",
                      locale.getString("weekly.challenge.title", "Quorian Weekly Tournament"));
    m_helper->setText("WeeklyTournamentText2.WeeklyTournamentEnded_efct",
                      locale.getString("weekly.challenge.youended", "You ended in"));
    m_helper->setText("WeeklyTournamentPlace2.WeeklyTournamentPlace2_efct", locale.getString("weekly.challenge.place", "place"));
    m_helper->setText("WeeklyTournamentYourReward.WeeklyTournamentYourReward_efct",
                      locale.getString("weekly.challenge.yourreward", "Your reward"));
    m_helper->setText("ClaimRewardBtn.askfriends_efct.askFriends_text_efct",
                      locale.getString("weekly.challenge.claimreward", "Claim your reward"));
    m_helper->setText("weeklyTournamentPlace_label.weeklyTournamentPlace_text_efct", placeText(myIndex));
    // A player missing from the ranking has no place to be told of.
    for (const char* part : {"WeeklyTournamentText2", "weeklyTournamentPlace_label", "WeeklyTournamentPlace2"})
        m_helper->setVisible(part, myIndex >= 0);
    // A booster key that matches none of these leaves the frame as it was, and without a reward
    // neither frame nor amount is touched.
    if (reward) {
        if (reward->booster == "hammer") m_helper->setFrame("boosterReward", 1);
        else if (reward->booster == "pavinaMachine") m_helper->setFrame("boosterReward", 2);
        else if (reward->booster == "movesPowerup") m_helper->setFrame("boosterReward", 3);
        m_helper->setText("WeeklyTournamentAmount_Label.amountTxt_efct", std::to_string(reward->units));
    }
    m_helper->setVisible("pleaseWait_label", false);
    m_helper->setVisible("noFriends_label", false);
    // The rows are built only once the fade-in has ended. A dual layout has two variants, each
    // with its own list, and both are filled now so that turning the device needs no rebuild.
    platform::Scheduler::i().tween(m_layout, FADE_IN)->fadeTo(1).onComplete([this, alive = m_lifetime.token()] {
        if (!alive || m_disposed) return;
        for (int32_t variant = 1; variant <= (m_helper->dual() ? 2 : 1); ++variant) fillList(variant);
        renderWindows();
    });
}

void WeeklyChallengeScreen::fillList(int32_t variant) {
    auto tmpl = m_helper->get("leaderboard1", variant);
    if (!tmpl) return;
    // The sample row is measured before it is taken out. Its size becomes the distance between
    // rows, and its node in the symbol, found below, is what each real row is built from.
    const double pitchY = tmpl->height(), pitchX = tmpl->width();
    tmpl->removeFromParent();
    auto area = std::dynamic_pointer_cast<platform::Container>(m_helper->get("WeeklyTournamentScrollableArea", variant));
    const std::string variantName = variant == 2 ? "portrait" : "landscape";
    platform::ObjectValue* rowNode = ClipParser::getObjectByPath(
        PackLayout::symbol(MapAtlasPack::i(), SYMBOL, PACK_FILE),
        m_helper->dual() ? variantName + ".leaderboard1" : std::string("leaderboard1"));
    if (!area || !rowNode) return;
    // Variant 1 uses slot 0 and variant 2 slot 1, the same mapping as in rows() and scrollbar().
    const size_t slot = variant == 2;
    // Portrait lists run sideways, except on an iPhone, where both run down.
    const bool sideways = variant == 2 && m_helper->dual() && !MobileUtils::isIphone();
    m_windows[slot] = std::make_unique<ScrollableComponent>(area);
    auto alive = m_lifetime.token();
    for (size_t p = 0; p < m_ranking.size(); ++p) {
        // An entry without an id gets no row, but the others keep their numbers and positions: if
        // the second of three is skipped, the third still shows place 3 at twice the row distance.
        if (m_ranking[p].id().empty()) continue;
        auto row = std::make_shared<LeaderboardEntry>(
            static_cast<int32_t>(p + 1), m_ranking[p],
            [this, alive] {
                if (alive) renderWindows();
            },
            *rowNode, MapAtlasPack::i().atlas().get(), variant);
        row->setPosition(sideways ? pitchX * static_cast<double>(p) : 0, sideways ? 0 : pitchY * static_cast<double>(p));
        area->addChild(row);
        m_rows[slot].push_back(row);
    }
    auto bar = std::dynamic_pointer_cast<platform::Container>(m_helper->get("weeklyTournamentScrollBar", variant));
    if (!bar) return;
    m_scrollbars[slot] = std::make_unique<Scrollbar>(bar, area);
    // The callback holds a bare pointer to the window. That holds up because m_scrollbars is
    // declared after m_windows and so is destroyed before it.
    ScrollableComponent* window = m_windows[slot].get();
    m_scrollbars[slot]->setOnUpdate([window, sideways](double value) {
        if (sideways) window->setHScroll(value);
        else window->setVScroll(value);
    });
    m_scrollbars[slot]->setScroll(0);
}

void WeeklyChallengeScreen::renderWindows() {
    if (m_disposed) return;
    for (auto& window : m_windows) {
        if (window) window->render();
    }
}

void WeeklyChallengeScreen::fadeOut() {
    if (m_disposed || m_closing) return;
    // Set before the animation starts, so that further taps are ignored and a ranking that arrives
    // during the fade is dropped.
    m_closing = true;
    if (!m_layout) {
        closeNow();
        return;
    }
    // A fade-in still running would work against the fade-out, and its completion would fill lists
    // on a closing screen.
    platform::Scheduler::i().removeTweens(m_layout.get());
    platform::Scheduler::i().tween(m_layout, FADE_OUT)->fadeTo(0).onComplete([this, alive = m_lifetime.token()] {
        if (alive) closeNow();
    });
}

void WeeklyChallengeScreen::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(fromBackKey);
    // Only the back key starts a close here. With false the call just reaches the base class,
    // which is how closeNow() itself ends.
    if (fromBackKey) fadeOut();
}

void WeeklyChallengeScreen::closeNow() {
    if (m_disposed) return;
    // Raised before any teardown, so that a call coming back in from the steps below returns at
    // once.
    m_disposed = true;
    m_closing = true;
    // Released a frame later: a close from inside a loader or tween callback returns into this object.
    if (auto keep = std::move(m_self)) platform::Scheduler::i().delayCall([keep] {}, 0);
    IntermediateLoading::hide();
    PackLayout::stopFollowing(m_orientationListener);
    // The scrollbars are disconnected while the lists they steer still exist; rows and layout go
    // after them.
    for (auto& bar : m_scrollbars) {
        if (bar) bar->disconnect();
    }
    for (auto& rows : m_rows) {
        for (auto& row : rows) row->dispose();
        rows.clear();
    }
    // Moving each member into a local leaves it empty during its own teardown, so code that runs
    // meanwhile finds null and not a half-disposed object.
    if (auto blocker = std::move(m_blocker)) blocker->removeFromParent();
    if (auto layout = std::move(m_layout)) {
        platform::Scheduler::i().removeTweens(layout.get());
        layout->removeFromParent();
        layout->dispose();
    }
    if (auto helper = std::move(m_helper)) helper->dispose();
    if (shared().current == this) shared().current = nullptr;
    // From here on display() may open a new screen.
    shared().displaying = false;
    disposeQueue();
    JITScreen::destroyScreen(false);
}

} // namespace zarrow
