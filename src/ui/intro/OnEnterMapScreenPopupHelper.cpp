/*
 * Picks at most one greeting when the map opens. handleStartMapScreen() checks local flags in a
 * fixed order and returns at the first match; only when none applies does askOffers() question the
 * server, one request after another. A friend picker opened there leads to onFriendsSelected(),
 * which sends help behind a waiting popup. The callbacks refer to the map screen without owning it
 * and check the helper's lifetime first.
 */
#include "ui/intro/OnEnterMapScreenPopupHelper.h"

#include "LastLevelManager.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "foundation/Time.h"
#include "logic/LogicFacade.h"
#include "services/PushNotifications.h"
#include "ui/FriendsSelectorScreen.h"
#include "ui/Map/LevelsLayer.h"
#include "ui/Map/Map.h"
#include "ui/Map/MapScreen.h"
#include "ui/MessagePopup.h"
#include "ui/ShopScreen.h"
#include "ui/WeeklyChallengeScreen.h"

namespace zarrow {

OnEnterMapScreenPopupHelper::~OnEnterMapScreenPopupHelper() { dispose(); }

void OnEnterMapScreenPopupHelper::dispose() {
    if (auto popup = std::move(m_sendingHelp)) popup->disposeContents();
    m_lifetime.reset();
}

void OnEnterMapScreenPopupHelper::handleStartMapScreen(MapScreen& screen) {
    Zarrow& z = Zarrow::i();
    PushNotifications& push = PushNotifications::instance();
    if (push.shouldShowMailInboxOnMapEnter()) {
        // Used once: a later map entry greets with the inbox only after another notification asks for it.
        push.setShouldShowMailInboxOnMapEnter(false);
        screen.showMailInbox();
        return;
    }
    LastLevelManager& lastLevel = z.lastLevelManager();
    lastLevel.handleStartMapScreen();
    // Read only after handleStartMapScreen() has run on the manager. When it is set, no other
    // greeting follows.
    if (lastLevel.isNeedRaiseCommingSoonPopup()) return;
    if (z.displayWinnerChallenge()) {
        // Cleared before the screen opens, so the results greet the player once and not at each
        // return to the map.
        z.setDisplayWinnerChallenge(false);
        WeeklyChallengeScreen::display();
        return;
    }
    if (z.playingChallenge()) {
        // The token is tested before the screen is touched, since the reference may dangle after
        // the wait. For this to hold, the helper must be disposed before the screen is destroyed.
        Time::i().deferredProcesses().addProcess(CHALLENGE_DELAY, [&screen, alive = m_lifetime.token()] {
            if (alive && !screen.disposed()) screen.openChallenge();
        });
        return;
    }
    askOffers(screen);
}

// Each request is sent only after the one before it was answered with no, so two shop offers never
// open together. Whichever branch ends the chain also shows the friends' progress.
void OnEnterMapScreenPopupHelper::askOffers(MapScreen& screen) {
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    auto alive = m_lifetime.token();
    auto live = [alive, &screen] { return alive && !screen.disposed(); };
    facade->specialOffer([this, live, &screen](bool offer) {
        if (!live()) return;
        if (offer) {
            ShopScreen::display(ShopScreen::SHOP_LIMITED_TIME_OFFER);
            showFriendsProgress(screen);
            return;
        }
        // Fetched again at each step, because the facade may be gone by the time an answer
        // arrives; the chain then stops quietly.
        LogicFacade* facade = Zarrow::i().playerIO();
        if (!facade) return;
        facade->whaleOffer([this, live, &screen](bool whale) {
            if (!live()) return;
            if (whale) {
                ShopScreen::display(ShopScreen::SHOP_WHALE_OFFER);
                showFriendsProgress(screen);
                return;
            }
            LogicFacade* facade = Zarrow::i().playerIO();
            if (!facade) return;
            facade->getStuckedFriends(Zarrow::i().book(), [this, live, &screen](const platform::ObjectValue& friends) {
                if (!live()) return;
                FriendsSelectorScreen::Ids ids;
                // An answer that isn't an array leaves the list empty, and records without a text
                // id are passed over, so no picker opens for them.
                if (friends.is_array()) {
                    for (const auto& record : friends) {
                        if (!record.is_object() || !record.contains("id") || !record["id"].is_string()) continue;
                        // The server names them "fb" and the social id; the picker knows the social id.
                        const std::string id = record["id"].get<std::string>();
                        // "fb123" becomes "123". The length test matters because substr(2) throws
                        // on a text shorter than two characters.
                        ids.push_back(id.size() > 2 ? id.substr(2) : std::string());
                    }
                }
                if (!ids.empty()) {
                    FriendsSelectorScreen::display(
                        false,
                        [this, alive = m_lifetime.token()](const FriendsSelectorScreen::Ids& chosen) {
                            if (alive) onFriendsSelected(chosen);
                        },
                        FriendsSelectorScreen::MODE_SEND_BOOSTERS, std::nullopt, ids, friends);
                }
                // Runs whether or not the picker was opened.
                showFriendsProgress(screen);
            });
        });
    });
}

void OnEnterMapScreenPopupHelper::showFriendsProgress(MapScreen& screen) {
    Map* map = screen.map();
    if (LevelsLayer* levels = map ? map->levelsLayer() : nullptr) levels->displayFriendsProgress([] {});
}

void OnEnterMapScreenPopupHelper::onFriendsSelected(const std::vector<std::string>& ids) {
    // An empty choice sends nothing and shows no popup.
    if (ids.empty()) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    if (auto old = std::move(m_sendingHelp)) old->disposeContents();
    m_sendingHelp = std::make_shared<MessagePopup>();
    m_sendingHelp->changeText(Locale::i().getString("sendHelp.sending", "Sending Help."));
    // Without a button, the popup waits for the reply, a newer request or dispose() to take it
    // down.
    m_sendingHelp->setButtonVisibility(false);
    m_sendingHelp->display();
    // Used only for comparison and never dereferenced. If a second request has replaced the popup,
    // the first reply finds a different pointer and leaves the new one open.
    MessagePopup* shown = m_sendingHelp.get();
    facade->sendHelp(Zarrow::i().book(), ids, [this, alive = m_lifetime.token(), shown] {
        if (!alive || m_sendingHelp.get() != shown) return;
        m_sendingHelp->close();
        m_sendingHelp.reset();
    });
}

} // namespace zarrow
