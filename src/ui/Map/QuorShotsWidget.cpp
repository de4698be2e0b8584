/*
 * Drives named clips of the HUD to show either a star count or the shots the player may spend. The
 * constructor looks the clips up and tolerates missing ones. After enableReset, reset stores the
 * numbers and picks the view, and onStarArrived raises the shown count while stars land and
 * switches the view when the total is reached. A tap opens the minigame, whose reply goes back
 * into reset. Door movement runs as a chain of deferred steps, and callbacks test a lifetime token
 * because they capture a bare this.
 */
#include "ui/Map/QuorShotsWidget.h"

#include "Constants.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "foundation/SfxMgr.h"
#include "foundation/Time.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/TextField.h"
#include "services/ZarrowTracker.h"
#include "ui/MessagePopup.h"
#include "ui/QuorMinigameScreen.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameSprite.h"
#include "util/URLMonitor.h"

#include <algorithm>

namespace zarrow {

namespace {
// Gives null for a missing holder, a holder that is no container, an unknown path or a child that
// is no text field, so callers need just one test.
std::shared_ptr<platform::TextField> textIn(const std::shared_ptr<platform::DisplayObject>& holder,
                                            const std::string& path) {
    auto* container = holder ? holder->asContainer() : nullptr;
    if (!container) return nullptr;
    return std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*container, path));
}
// True just for an offline facade that has yet to synchronise. With another kind of facade, or
// none, the cast gives null and the answer is false.
bool neverSynchronised() {
    auto* offline = dynamic_cast<OfflineLogicFacade*>(Zarrow::i().playerIO());
    return offline && !offline->onlineData().syncAtLeastOnce();
}
void popup(const std::string& key, const std::string& text) {
    auto message = std::make_shared<MessagePopup>();
    message->changeText(Locale::i().getString(key, text));
    message->display();
}
} // namespace

QuorShotsWidget::QuorShotsWidget(platform::Container& hud, std::function<void()> onSocialLogin)
    : m_onSocialLogin(std::move(onSocialLogin)) {
    m_face = hud.getChildByName("QuorHeadBtn");
    m_explanation = hud.getChildByName("WinStarsText_Label");
    m_explanationText = textIn(m_explanation, "ombrast_stars_explanation");
    m_counterHolder = hud.getChildByName("ombrastAmount_Label");
    m_counterText = textIn(m_counterHolder, "text_efct");
    m_doors = std::dynamic_pointer_cast<FrameSprite>(hud.getChildByName("Doors_Anim"));
    m_counter = std::dynamic_pointer_cast<FrameSprite>(hud.getChildByName("quorCounter"));
    auto alive = m_lifetime.token();
    if (m_doors) {
        m_doors->setLoop(false);
        // The doors stay hidden until their COMPLETE event makes them visible.
        m_doors->setVisible(false);
        m_doorsComplete = platform::EventListener([this, alive](platform::Event&) {
            if (alive && m_doors) m_doors->setVisible(true);
        });
        m_doors->addEventListener(platform::DisplayEvent::COMPLETE, m_doorsComplete);
    }
    if (Constants::IS_MOBILE) {
        m_connectPanel = hud.getChildByName("facebookPopup");
        if (auto* panel = m_connectPanel ? m_connectPanel->asContainer() : nullptr) {
            m_connectPanel->setVisible(true);
            m_connectBtn = ClipParser::getChildByPath(*panel, "connectBtn");
            m_connectLabel = ClipParser::getChildByPath(*panel, "connectToVisitText_Label");
            m_connectText = textIn(m_connectLabel, "ombrast_stars_explanation");
            m_connectTap.bind(m_connectBtn, [this, alive] {
                if (alive) onConnect();
            });
            // The panel is shown from the start, but its button and label wait for
            // showConnectButton.
            if (m_connectBtn) m_connectBtn->setVisible(false);
            if (m_connectLabel) m_connectLabel->setVisible(false);
            if (m_connectText) m_connectText->setText(Locale::i().getString("connectToVisit", "Connect to visit the Ombrast"));
        }
    }
    if (m_counter) {
        m_counter->setLoop(false);
        m_counter->setVisible(false);
        m_counterComplete = platform::EventListener([this, alive](platform::Event&) {
            if (!alive || !m_counter) return;
            m_counter->gotoAndStop(1);
            m_counter->setVisible(true);
        });
        m_counter->addEventListener(platform::DisplayEvent::COMPLETE, m_counterComplete);
    }
    m_counterTap.bindTouchEnded(m_counter, [this, alive] {
        if (alive) onTap();
    });
    m_faceTap.bind(m_face, [this, alive] {
        if (alive) onTap();
    });
    if (m_explanation) m_explanation->setVisible(false);
    if (m_counterHolder) m_counterHolder->setVisible(false);
}

QuorShotsWidget::~QuorShotsWidget() { dispose(); }

// Runs once, from the owner or from the destructor. The HUD clips are shared and can outlive the
// widget, so taps and listeners that point back to it have to come off here.
void QuorShotsWidget::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    m_lifetime.reset();
    m_faceTap.unbind();
    m_counterTap.unbind();
    m_connectTap.unbind();
    if (m_doors) m_doors->removeEventListener(platform::DisplayEvent::COMPLETE, m_doorsComplete);
    if (m_counter) m_counter->removeEventListener(platform::DisplayEvent::COMPLETE, m_counterComplete);
}

bool QuorShotsWidget::socialConnected() {
    LogicFacade* facade = Zarrow::i().playerIO();
    auto social = facade ? PlatformFacade::of(facade) : nullptr;
    return social && social->ConnectedToSocialPlatform();
}

bool QuorShotsWidget::facadeConnected() {
    LogicFacade* facade = Zarrow::i().playerIO();
    return facade && facade->connected();
}

std::string QuorShotsWidget::counterText(int32_t count, int32_t total) {
    auto field = [](int32_t n) {
        // The test is on characters: 7 becomes "07" and 12 stays, while -5 already has two
        // characters and gets no zero.
        std::string text = std::to_string(n);
        return text.size() == 1 ? "0" + text : text;
    };
    return field(count) + "/" + field(total);
}

std::string QuorShotsWidget::counterHolderText() const { return m_counterText ? m_counterText->text() : std::string(); }

std::string QuorShotsWidget::shotsText() const {
    if (!m_counter) return {};
    auto field = textIn(ClipParser::getChildByPath(*m_counter, "quorShootsCounter"), "text_efct");
    return field ? field->text() : std::string();
}

void QuorShotsWidget::showConnectButton(bool show) {
    if (!Constants::IS_MOBILE) return;
    if (m_connectBtn) m_connectBtn->setVisible(show);
    if (m_connectLabel) m_connectLabel->setVisible(show);
}

// Ignored until enableReset has been called. The numbers are stored before the view is chosen,
// because the methods below read them from the members.
void QuorShotsWidget::reset(int32_t stars, int32_t totalStars, int32_t shots, int32_t lastStarsObtained) {
    if (!m_resetEnabled || m_disposed) return;
    m_stars = stars;
    m_totalStars = totalStars;
    m_shots = shots;
    m_lastStarsObtained = lastStarsObtained;
    if (neverSynchronised()) {
        if (m_explanationText) {
            m_explanationText->setText(Locale::i().getString("IntermissionNotConnectedMessage", "Get online to win prizes!"));
        }
        if (m_counterHolder) m_counterHolder->setVisible(facadeConnected());
        showConnectButton(true);
    }
    const bool social = socialConnected();
    // The panel holds the connect button and label, so hiding it for a connected player hides them
    // whatever showConnectButton has set.
    if (m_connectPanel) m_connectPanel->setVisible(!social);
    if (social) resetQuorMessage();
    else showConnectButton(true);
}

void QuorShotsWidget::resetQuorMessage() {
    if (m_counter) m_counter->setVisible(true);
    // The stars just won are left out, since they are still to be counted by onStarArrived. With 8
    // stars, 3 of them new, and a total of 30, the counter starts at "05/30".
    const int32_t counted = m_stars - m_lastStarsObtained;
    if (counted < m_totalStars) {
        if (m_face) m_face->setVisible(false);
        if (m_explanation) m_explanation->setVisible(true);
        if (m_counterHolder) m_counterHolder->setVisible(facadeConnected());
        if (m_counterText) m_counterText->setText(counterText(counted, m_totalStars));
        if (m_counter) m_counter->gotoAndStop(1);
    } else {
        displayQuorShoots();
    }
    openDoors();
}

// The counterpart of the counting view: the face replaces the explanation and the star counter,
// and the counter clip goes to frame 2 instead of 1. It does nothing for a player who is not on
// the social network.
void QuorShotsWidget::displayQuorShoots() {
    if (!socialConnected()) return;
    if (m_face) m_face->setVisible(true);
    if (m_explanation) m_explanation->setVisible(false);
    if (m_counterHolder) m_counterHolder->setVisible(false);
    if (!m_counter) return;
    m_counter->gotoAndStop(2);
    if (auto field = textIn(ClipParser::getChildByPath(*m_counter, "quorShootsCounter"), "text_efct")) {
        field->setText(std::to_string(m_shots));
    }
}

void QuorShotsWidget::openDoors() {
    // Doors already standing at the opened frame are left alone, so a repeated reset does not
    // replay them.
    if (!socialConnected() || !m_doors || m_doors->currentFrame() == DOORS_OPENED_FRAME) return;
    m_doorsTarget = DOORS_OPENED_FRAME;
    m_doors->gotoAndPlay(2);
    doorStep();
}

// Advances the doors by hand and queues itself again until the target frame is reached. One step
// may pass several frames, hence the >= and the jump back to the exact target. Disposal ends the
// chain.
void QuorShotsWidget::doorStep() {
    if (m_disposed || !m_doors) return;
    const int32_t shown = m_doors->currentFrame();
    if (shown >= m_doorsTarget) {
        m_doors->gotoAndStop(m_doorsTarget);
        return;
    }
    m_doors->advanceTime(Time::i().elapsedTime());
    Time::i().deferredProcesses().addProcess(Constants::FACTOR_24, [this, alive = m_lifetime.token()] {
        if (alive) doorStep();
    });
}

// announced is the number of stars landed so far in this flight, not a step to add: m_stars stays
// as it is. With 8 stars of which 3 are new, the calls 1, 2 and 3 show 6, 7 and 8, and a higher
// number stays at 8.
void QuorShotsWidget::onStarArrived(int32_t announced) {
    if (m_disposed) return;
    int32_t count = std::min(m_stars - m_lastStarsObtained + announced, m_stars);
    // Equality picks the star that reaches the total. With 31 stars, 2 of them new, and a total of
    // 30, the first landing gives 30 and switches the view, and the second gives 31 and leaves it.
    if (count == m_totalStars) {
        if (m_doors) m_doors->gotoAndStop(DOORS_CLOSED_FRAME);
        prepareQuorShoots();
    }
    count = std::max(count, 0);
    if (m_counterText) m_counterText->setText(counterText(count, m_totalStars));
}

// Waits, by queueing itself, until the doors stand closed or two frames before their last, so that
// the view does not change in mid movement. Without doors it changes at once.
void QuorShotsWidget::prepareQuorShoots() {
    if (m_disposed || !socialConnected()) return;
    const int32_t frame = m_doors ? m_doors->currentFrame() : DOORS_CLOSED_FRAME;
    if (!m_doors || frame == DOORS_CLOSED_FRAME || frame == m_doors->totalFrames() - 2) {
        displayQuorShoots();
        openDoors();
        return;
    }
    Time::i().deferredProcesses().addProcess(Constants::FACTOR_24, [this, alive = m_lifetime.token()] {
        if (alive) prepareQuorShoots();
    });
}

void QuorShotsWidget::onTap() {
    if (m_disposed) return;
    // The connection is tested first, so an offline player gets the message even with no shots to
    // spend.
    if (!facadeConnected()) {
        popup("NotConnectedIntermission", "Please connect to the internet to obtain cool prizes!");
        return;
    }
    if (m_shots < 1 || m_visit || !socialConnected()) return;
    // Blocks a second tap while the minigame is open. Either of the two callbacks below clears it.
    m_visit = true;
    if (SfxMgr* sfx = SfxMgr::i()) sfx->crossfadeMusic("IntermissionMusic");
    auto alive = m_lifetime.token();
    auto screen = std::make_shared<QuorMinigameScreen>(
        [this, alive](const platform::ObjectValue& reply) {
            if (alive) onCoupons(reply);
        },
        // A minigame that ends without the coupons (no answer from the server) allows the next visit.
        [this, alive] {
            if (alive) m_visit = false;
        });
    screen->loadAndDisplay(true, false);
}

void QuorShotsWidget::onCoupons(const platform::ObjectValue& reply) {
    m_visit = false;
    // A field that is missing or not a number counts as 0.
    auto number = [&reply](const char* key) {
        auto it = reply.find(key);
        return it != reply.end() && it->is_number() ? it->get<int32_t>() : 0;
    };
    const auto coupons = reply.find("coupons");
    const int32_t couponCount = coupons != reply.end() && coupons->is_array() ? static_cast<int32_t>(coupons->size()) : 0;
    // Reported before reset, which overwrites m_stars with the reply's value: the tracker gets the
    // stars the visit began with.
    ZarrowTracker::instance().onOmbrastCompleted(m_stars, couponCount);
    reset(number("stars"), number("minStarsForQuorShot"), number("newShotCount"));
}

void QuorShotsWidget::onConnect() {
    if (m_disposed) return;
    if (!URLMonitor::i().isConnected()) {
        popup("connectionFail.message", "Connect Fail to Server.");
        return;
    }
    // One log-in at a time: success, cancelling and error each clear the flag, after which the
    // button works again.
    if (m_connecting) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    auto social = facade ? PlatformFacade::of(facade) : nullptr;
    if (!social) return;
    m_connecting = true;
    auto alive = m_lifetime.token();
    social->connectToPlatform(
        [this, alive] {
            if (!alive) return;
            m_connecting = false;
            if (m_onSocialLogin) m_onSocialLogin();
        },
        [this, alive] {
            if (alive) m_connecting = false;
        },
        [this, alive](const std::string& error) {
            if (alive) m_connecting = false;
            // The error is passed on even when the widget is already gone, since this call does
            // not touch it.
            Zarrow::i().onError(error);
        });
}

} // namespace zarrow
