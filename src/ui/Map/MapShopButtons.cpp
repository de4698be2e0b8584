/*
 * Runs three HUD buttons that share a column, and brings in the art of the two timed ones.
 * loadArt() hides both and loads the challenge first; the answer to that load, good or bad, starts
 * the offer's load. Each successful load fades its button in and lays the column again, since a
 * visible challenge pushes the offer down. Once its art is in, the offer also listens to a
 * one-second event that rewrites its countdown and hides it when the time is up.
 */
#include "ui/Map/MapShopButtons.h"

#include "BasicController.h"
#include "Constants.h"
#include "SecondEvent.h"
#include "TimeDisplayer.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "platform/display/Container.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "ui/Map/MapHudButtons.h"
#include "ui/Map/MapScreen.h"
#include "ui/MessagePopup.h"
#include "ui/PregameScreen.h"
#include "ui/ShopScreen.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"

namespace zarrow {

namespace {
// Does nothing when the button is not a FrameButton, so callers need not check the type.
void label(const std::shared_ptr<platform::DisplayObject>& button, const std::string& path, const std::string& key,
           const std::string& text) {
    if (auto* b = dynamic_cast<FrameButton*>(button.get())) b->setText(Locale::i().getString(key, text), path);
}
} // namespace

// Keeps a reference to the screen, which must outlive this object. Each button may be absent from
// the HUD, and its pointer then stays null.
MapShopButtons::MapShopButtons(MapScreen& screen, platform::Container& hud) : m_screen(screen) {
    auto alive = m_lifetime.token();
    Zarrow& z = Zarrow::i();
    m_shopBtn = hud.getChildByName("shopBtn");
    if (m_shopBtn) {
        label(m_shopBtn, "shop_label.text_efct", "text.shop", "SHOP");
        m_shopTap.bind(m_shopBtn, [this, alive] {
            if (alive) openShop(ShopScreen::SHOP_THREE_BUNDLES);
        });
        // The levels layer has just counted the book's level records into currentLevel.
        m_shopBtn->setVisible(z.currentLevel() + z.bookInitialLevel() >= 5);
    }
    m_shopSpecialOffer = hud.getChildByName("LimitedTimeOfferBtn");
    if (m_shopSpecialOffer) {
        label(m_shopSpecialOffer, "sale_label.text_efct", "text.sale.button", "SALE");
        // This shift lasts only until layColumn() gives the offer the shop button's x.
        m_shopSpecialOffer->setX(m_shopSpecialOffer->x() - (Constants::IS_MOBILE ? 2 : 5));
        if (auto* c = m_shopSpecialOffer->asContainer()) {
            m_countdown = std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*c, "timeLeft_efct.timeLefct"));
        }
        m_offerTap.bind(m_shopSpecialOffer, [this, alive] {
            if (alive) openShop(ShopScreen::SHOP_LIMITED_TIME_OFFER2);
        });
        m_shopSpecialOffer->setVisible(false);
    }
    m_challengeBtn = hud.getChildByName("weeklyTournamentrBtn");
    if (m_challengeBtn) {
        label(m_challengeBtn, "weeklyTournament_label.text_efct", "weekly.challenge.button", "CHALLENGE");
        m_challengeBtn->setX(m_challengeBtn->x() - 2);
        m_challengeTap.bind(m_challengeBtn, [this, alive] {
            if (alive) openChallenge();
        });
        m_challengeBtn->setVisible(false);
    }
    // Only built here; onLoadedButtonLimitedOffer() registers it, so no countdown runs before the
    // offer's art has loaded.
    m_secondListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive) onSecondEventTimeOffer();
    });
}

MapShopButtons::~MapShopButtons() { dispose(); }

void MapShopButtons::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    BasicController::getInstance().removeEventListener(SecondEvent::ONE_SECOND_LIMITED_TIME_OFFER, m_secondListener);
    m_shopTap.unbind();
    m_offerTap.unbind();
    m_challengeTap.unbind();
    // Art loads still under way may answer later; with the token reset their callbacks do nothing.
    m_lifetime.reset();
}

// A false result from display() leads to the connection message, shown through the screen's HUD
// buttons, which must exist by the time a tap can arrive.
void MapShopButtons::openShop(const std::string& type) {
    if (m_disposed || ShopScreen::display(type)) return;
    m_screen.hudButtons()->showHeldPopup("store.connectionFail.message",
                                         "Please connect to the internet to open the store.");
}

void MapShopButtons::openChallenge() {
    if (m_disposed) return;
    Zarrow::i().setPlayingChallenge(true);
    m_pregameChallenge = std::make_shared<PregameScreen>(
        Zarrow::i().levelChallenge(),
        [this, alive = m_lifetime.token()] {
            if (alive) m_pregameChallenge.reset();
        },
        true);
    // Held by this object until it closes; the screen keeps itself alive while open.
    auto opening = m_pregameChallenge;
    // The close callback resets m_pregameChallenge. Should it run inside this call, the local copy
    // keeps the screen alive until the call returns.
    opening->loadAndDisplay(false, false);
}

// With challenge time 0 and offer time 90 only the offer is loaded. With both running, the offer
// waits for the challenge's answer.
void MapShopButtons::loadArt() {
    if (m_disposed) return;
    if (m_challengeBtn) m_challengeBtn->setVisible(false);
    if (m_shopSpecialOffer) m_shopSpecialOffer->setVisible(false);
    Zarrow& z = Zarrow::i();
    auto alive = m_lifetime.token();
    if (z.timeChallenge() > 0) {
        auto* button = dynamic_cast<FrameButton*>(m_challengeBtn.get());
        if (!button) {
            // Reporting a failed load, rather than just returning, still gives the offer its turn.
            onLoadedButtonChallenge(false);
            return;
        }
        button->loadButton(z.iconChallenge().value_or(""), [this, alive](bool ok) {
            if (alive) onLoadedButtonChallenge(ok);
        });
    } else if (z.timeAvailableOffer() > 0) {
        loadOffer();
    }
}

void MapShopButtons::loadOffer() {
    auto* button = dynamic_cast<FrameButton*>(m_shopSpecialOffer.get());
    if (!button) return;
    button->loadButton(Zarrow::i().iconAvailableOffer().value_or(""), [this, alive = m_lifetime.token()](bool ok) {
        if (alive) onLoadedButtonLimitedOffer(ok);
    });
}

void MapShopButtons::onLoadedButtonChallenge(bool ok) {
    if (m_disposed) return;
    // Stands before the check of ok, so a challenge whose art failed does not hold the offer back.
    if (Zarrow::i().timeAvailableOffer() > 0) loadOffer();
    if (!ok || !m_challengeBtn) return;
    fadeIn(m_challengeBtn);
    layColumn();
}

void MapShopButtons::onLoadedButtonLimitedOffer(bool ok) {
    if (m_disposed || !ok || !m_shopSpecialOffer) return;
    layColumn();
    // Fills in the countdown before the button is shown, instead of leaving it without a current
    // time until the next second event.
    onSecondEventTimeOffer();
    BasicController::getInstance().addEventListener(SecondEvent::ONE_SECOND_LIMITED_TIME_OFFER, m_secondListener);
    // The countdown may have found the offer run out.
    if (Zarrow::i().timeAvailableOffer() > 0) fadeIn(m_shopSpecialOffer);
    layColumn();
}

void MapShopButtons::onSecondEventTimeOffer() {
    if (m_disposed || !m_shopSpecialOffer) return;
    const int32_t left = Zarrow::i().timeAvailableOffer();
    if (left > 0) {
        if (m_countdown) m_countdown->setText(TimeDisplayer::displayTime(left));
    } else {
        // The offer is last in the column, so hiding it leaves no gap and needs no new layout.
        m_shopSpecialOffer->setVisible(false);
    }
}

// The button counts as visible from the start of the fade, while its alpha is still 0, so a
// layColumn() right after this already makes room for it.
void MapShopButtons::fadeIn(const std::shared_ptr<platform::DisplayObject>& button) {
    button->setVisible(true);
    button->setAlpha(0);
    platform::Scheduler::i().tween(button, FADE_TIME)->fadeTo(1);
}

// The position is kept because art arrives later, and each arrival lays the column again from the
// same top.
void MapShopButtons::place(double x, double y) {
    m_columnX = x;
    m_columnY = y;
    layColumn();
}

// Without a shop button there is no anchor and nothing is placed. With the top at 100, a shop
// height of 40 and GAP 5, the next button goes to 145; a visible challenge 30 high takes that
// place and sends the offer to 180.
void MapShopButtons::layColumn() {
    if (!m_shopBtn) return;
    m_shopBtn->setX(m_columnX);
    m_shopBtn->setY(m_columnY);
    double below = m_shopBtn->y() + m_shopBtn->height() + GAP;
    if (m_challengeBtn && m_challengeBtn->visible()) {
        m_challengeBtn->setX(m_shopBtn->x());
        m_challengeBtn->setY(below);
        below = m_challengeBtn->y() + m_challengeBtn->height() + GAP;
    }
    // Placed even while hidden, so the offer is already in position when it fades in.
    if (m_shopSpecialOffer) {
        m_shopSpecialOffer->setX(m_shopBtn->x());
        m_shopSpecialOffer->setY(below);
    }
}

} // namespace zarrow
