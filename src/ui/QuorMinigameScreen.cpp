/*
 * Runs the minigame as a chain of callbacks. Once the assets are loaded it builds the view, starts
 * the entrance and requests the coupons; pollReady() raises the levers when both are done. Each
 * pull then goes through leverPulled() and a server request to onPowerup(), until closeView()
 * plays the ending and finish() releases the screen. m_ending stops new play while the ending is
 * under way, and m_closed marks the end itself.
 */
#include "ui/QuorMinigameScreen.h"

#include "Zarrow.h"
#include "foundation/Time.h"
#include "gameplay/core/Controller/BoostersStock.h"
#include "gameplay/core/util/BoosterType.h"
#include "logic/LogicFacade.h"
#include "logic/PlayerPowerupsVO.h"
#include "platform/core/ResetRegistry.h"
#include "ui/IntermediateLoading.h"
#include "ui/LeversHandler.h"
#include "ui/Map/MapScreen.h"
#include "ui/NoConnectionPopup.h"
#include "ui/QuorMinigameView.h"
#include "ui/UIFacade.h"

#include <iostream>

namespace zarrow {

namespace {

// The minigame from its opening until it has closed; it keeps itself alive through this.
std::shared_ptr<QuorMinigameScreen>& open() {
    static std::shared_ptr<QuorMinigameScreen> screen;
    return screen;
}

// A reset only drops the reference: finish() does not run, so onClosed is not called.
const bool registered = platform::ResetRegistry::add(
    "QuorMinigameScreen", [] { open().reset(); }, platform::ResetRegistry::GAME);

} // namespace

QuorMinigameScreen* QuorMinigameScreen::current() { return open().get(); }

QuorMinigameScreen::QuorMinigameScreen(CouponsCallback onCouponsObtained, std::function<void()> onClosed)
    : JITScreen(NAME), m_onCouponsObtained(std::move(onCouponsObtained)), m_onClosed(std::move(onClosed)) {}

QuorMinigameScreen::~QuorMinigameScreen() { m_lifetime.reset(); }

// The screen must already be owned by a shared_ptr, or shared_from_this() throws. The reference is
// stored before loading starts, so the caller need not keep its own.
void QuorMinigameScreen::loadAndDisplay(bool showLoading, bool hideLoadingOnComplete) {
    open() = shared_from_this();
    JITScreen::loadAndDisplay(showLoading, hideLoadingOnComplete);
}

void QuorMinigameScreen::onAssetsLoaded() {
    if (m_closed) return;
    try {
        m_view = std::make_unique<QuorMinigameView>(*this);
    } catch (const std::exception& e) {
        std::cerr << "zarrow: minigame: " << e.what() << "\n";
        // The view normally hides the loading screen itself; with no view, that has to happen
        // here.
        IntermediateLoading::hide();
        finish();
        return;
    }
    auto alive = m_lifetime.token();
    m_view->display([this, alive] {
        if (alive) m_viewShown = true;
    });
    LogicFacade* facade = Zarrow::i().playerIO();
    if (facade) {
        // The ticket is drawn before the request goes out, so that even an answer given during the
        // call finds it pending.
        const uint32_t ticket = expectAnswer();
        facade->getQuorCouponCodes(Zarrow::i().book(), [this, alive, ticket](const platform::ObjectValue& reply) {
            if (alive && takeAnswer(ticket)) onCoupons(reply);
        });
    }
    pollReady();
}

// The timer is not cancelled when the answer comes. If ticket 1 is answered after 2 seconds, its
// timer still fires at 15, but by then nothing is pending or m_ticket has moved on, and
// takeAnswer(1) refuses it.
uint32_t QuorMinigameScreen::expectAnswer() {
    m_waiting = true;
    const uint32_t ticket = ++m_ticket;
    Time::i().deferredProcesses().addProcess(SERVER_TIMEOUT, [this, ticket, alive = m_lifetime.token()] {
        if (alive) onServerSilent(ticket);
    });
    return ticket;
}

// Accepts a ticket once: whichever of the answer and the time-out comes first uses it up, and the
// other is ignored.
bool QuorMinigameScreen::takeAnswer(uint32_t ticket) {
    if (m_closed || !m_waiting || ticket != m_ticket) return false;
    m_waiting = false;
    return true;
}

void QuorMinigameScreen::onServerSilent(uint32_t ticket) {
    if (!takeAnswer(ticket)) return;
    std::cerr << "zarrow: minigame: no answer from the game server\n";
    NoConnectionPopup::showFailNotice();
    closeView();
}

// Entries that are not strings are skipped. A reply without a coupons array still counts as
// arrived, with an empty list, so the first pull ends the game.
void QuorMinigameScreen::onCoupons(const platform::ObjectValue& reply) {
    m_coupons.clear();
    if (auto it = reply.find("coupons"); it != reply.end() && it->is_array()) {
        for (const auto& coupon : *it) {
            if (coupon.is_string()) m_coupons.push_back(coupon.get<std::string>());
        }
    }
    m_couponsArrived = true;
    if (m_onCouponsObtained) m_onCouponsObtained(reply);
}

// The entrance and the coupons can finish in either order, so this looks again every POLL_INTERVAL
// until both are there or the game is ending.
void QuorMinigameScreen::pollReady() {
    if (m_closed || m_ending) return;
    if (m_viewShown && m_couponsArrived) {
        m_view->enableLevers();
        return;
    }
    Time::i().deferredProcesses().addProcess(POLL_INTERVAL, [this, alive = m_lifetime.token()] {
        if (alive) pollReady();
    });
}

void QuorMinigameScreen::leverPulled(std::function<void()> onReenable) {
    if (m_closed || m_ending) return;
    if (m_coupons.empty()) {
        endWithStockRead();
        return;
    }
    // Coupons are spent from the back of the list: with A, B and C, the first pull spends C. It is
    // copied and removed before the request, so the same entry is not sent twice.
    const std::string coupon = m_coupons.back();
    m_coupons.pop_back();
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    const uint32_t ticket = expectAnswer();
    facade->consumeCoupon(Zarrow::i().book(), coupon,
                          [this, ticket, onReenable = std::move(onReenable), alive = m_lifetime.token()](const std::string& key) {
                              if (alive && takeAnswer(ticket)) onPowerup(key, onReenable);
                          });
}

void QuorMinigameScreen::onPowerup(const std::string& boosterKey, std::function<void()> onReenable) {
    // forceClose() leaves a pending ticket valid, so an answer can still arrive during its delay;
    // m_ending drops it here.
    if (!m_view || m_ending) return;
    try {
        m_view->displayPowerup(boosterKey, std::move(onReenable));
    } catch (const std::invalid_argument& e) {
        // Nothing is shown or counted for it; the game goes on with the levers left.
        std::cerr << "zarrow: minigame: " << e.what() << "\n";
        // onReenable was moved into the failed call and can't be used any more, so the levers are
        // told directly.
        m_view->levers().onLeversReenabled();
    }
}

void QuorMinigameScreen::endWithStockRead() {
    // Set before the read, so that pulls made while it runs are ignored.
    m_ending = true;
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) {
        closeView();
        return;
    }
    LogicOptions options;
    options.forceOnline = true;
    facade->getPlayerPowerups(
        [this, alive = m_lifetime.token()](const PlayerPowerupsVO& powerups) {
            if (!alive || m_closed) return;
            auto& stock = BoostersStock::getInstance();
            for (const BoosterType* type : {&BoosterType::HAMMER, &BoosterType::PAVINA_MACHINE,
                                            &BoosterType::MOVES_POWERUP, &BoosterType::TIME_POWERUP}) {
                // Overwrites the local count with the server's, looked up by the booster's name,
                // before the map refreshes its figures.
                stock.setStock(*type, powerups.getPowerupCount(type->name()));
            }
            UIFacade* ui = Zarrow::i().uiFacade();
            if (MapScreen* map = ui ? ui->mapScreen() : nullptr) {
                LogicOptions online;
                online.forceOnline = true;
                map->updateStats(online);
            }
            closeView();
        },
        options);
}

// Pulls stop counting at once, while the closing animation waits for FORCE_CLOSE_DELAY.
// closeView() tests m_closed and not m_ending, so the flag set here does not hold it back.
void QuorMinigameScreen::forceClose() {
    if (m_closed || m_ending) return;
    m_ending = true;
    Time::i().deferredProcesses().addProcess(FORCE_CLOSE_DELAY, [this, alive = m_lifetime.token()] {
        if (alive) closeView();
    });
}

void QuorMinigameScreen::closeView() {
    if (m_closed) return;
    m_ending = true;
    // Withdraws the pending ticket, so that neither a late answer nor its time-out acts on a
    // closing game.
    m_waiting = false;
    if (!m_view) {
        finish();
        return;
    }
    if (m_view->closing()) return;
    m_view->close([this, alive = m_lifetime.token()] {
        if (alive) finish();
    });
}

// Does not call finish(): open() keeps its reference and m_closed stays false, so the view can
// still play to its end.
void QuorMinigameScreen::destroyScreen(bool) { JITScreen::destroyScreen(false); }

void QuorMinigameScreen::finish() {
    if (m_closed) return;
    m_closed = true;
    m_ending = true;
    m_waiting = false;
    JITScreen::destroyScreen(false);
    m_viewShown = false;
    m_couponsArrived = false;
    // Taken out of the member first, so that it can run only once.
    auto onClosed = std::move(m_onClosed);
    m_onClosed = nullptr;
    m_onCouponsObtained = nullptr;
    // The last reference may be this one: the screen goes once its call stack has unwound.
    auto self = std::move(open());
    open().reset();
    if (self) Time::i().deferredProcesses().addProcess(0, [self] {});
    // Runs last, when current() is already null, so the callback can open another minigame without
    // finish() clearing it.
    if (onClosed) onClosed();
}

} // namespace zarrow
