/*
 * Connects the secondary map HUD controls to their taps and runs the work behind them: the unread
 * poll, the photo retry, the invitation and the sync dialogue. The bind and build methods look
 * parts up in the HUD tree and attach handlers; many parts may be absent, so later methods check
 * for null. A callback that uses this object carries a lifetime token and tests it before touching
 * a member, because replies and timers can arrive after dispose. The sync flow and the held
 * notices share one popup slot, so showing a new popup disposes the previous one.
 */
#include "ui/Map/MapHudButtons.h"

#include "Constants.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "foundation/Time.h"
#include "logic/AchivementsVO.h"
#include "logic/FriendVO.h"
#include "logic/LogicFacade.h"
#include "logic/StatsVO.h"
#include "logic/concrete/pio/messages/PIOMessagesHandler.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "logic/LogicServices.h"
#include "platform/device/KeyValueStore.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "services/ZarrowExternalGameServices.h"
#include "ui/GetLivesScreen.h"
#include "ui/Map/CreditsScreen.h"
#include "ui/Map/LevelsLayer.h"
#include "ui/Map/Map.h"
#include "ui/Map/MapScreen.h"
#include "ui/Map/MessagesGetter.h"
#include "ui/MessagePopup.h"
#include "ui/MessagesScreen.h"
#include "ui/PortraitPlayerImage.h"
#include "ui/ProfileScreen.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "util/URLMonitor.h"

#include <iostream>

namespace zarrow {

namespace {
// Null when the holder is missing or is no container, when the path leads nowhere, or when the
// part found is not a text field.
std::shared_ptr<platform::TextField> textAt(const std::shared_ptr<platform::DisplayObject>& holder,
                                            const std::string& path) {
    auto* container = holder ? holder->asContainer() : nullptr;
    if (!container) return nullptr;
    return std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*container, path));
}
std::shared_ptr<platform::DisplayObject> partAt(const std::shared_ptr<platform::DisplayObject>& holder,
                                                const std::string& path) {
    auto* container = holder ? holder->asContainer() : nullptr;
    return container ? ClipParser::getChildByPath(*container, path) : nullptr;
}
// Outside this book the achievement button and the photo holder take no touches and the
// achievement count stays blank.
bool firstBook() { return Zarrow::i().book() == LogicServices::BOOK_VELLUMAR; }
std::shared_ptr<PlatformFacade> social() { return PlatformFacade::of(Zarrow::i().playerIO()); }
bool facadeConnected() {
    LogicFacade* facade = Zarrow::i().playerIO();
    return facade && facade->connected();
}
// Does nothing when the popup has no OK button. The callers in the sync flow display the popup
// before they relabel it.
void relabel(MessagePopup& popup, const std::string& key, const std::string& text) {
    if (auto* ok = popup.okBtn().get()) ok->setText(Locale::i().getString(key, text), MessagePopup::OK_LABEL);
}
} // namespace

MapHudButtons::MapHudButtons(MapScreen& screen, platform::Container& hud) : m_screen(screen), m_hud(hud) {}

MapHudButtons::~MapHudButtons() { dispose(); }

void MapHudButtons::dispose() {
    if (m_disposed) return;
    // Set before anything is torn down, so a nested call, or the destructor after an explicit
    // dispose, returns at once.
    m_disposed = true;
    if (m_creditsScreen) m_creditsScreen->disposeContents();
    // Moving the pointer out empties the member first, so code that runs during the disposal no
    // longer finds a held popup.
    if (auto popup = std::move(m_messagePopUp)) popup->disposeContents();
    for (ButtonBinding* b : {&m_creditsTap, &m_booksTap, &m_inviteTap, &m_mailTap, &m_achievementTap, &m_syncTap,
                             &m_gameServicesTap, &m_photoTap}) {
        b->unbind();
    }
    PortraitPlayerImage::disposeCallback();
    m_lifetime.reset();
}

// ---- credits, Books! and the invitation ----

void MapHudButtons::bindCredits(const std::shared_ptr<platform::DisplayObject>& button) {
    m_creditsTap.bind(button, [this, alive = m_lifetime.token()] {
        if (alive) onCredits();
    });
}

bool MapHudButtons::creditsDisplaying() const { return m_creditsScreen && m_creditsScreen->isDisplaying(); }

void MapHudButtons::onCredits() {
    // One credits screen at a time, and none over the lives screen. A credits screen that is no
    // longer displaying is simply replaced by a new one.
    if (m_disposed || creditsDisplaying() || GetLivesScreen::isDisplaying()) return;
    m_creditsScreen = std::make_shared<CreditsScreen>();
    m_creditsScreen->loadAndDisplay(false, false);
}

void MapHudButtons::bindBooks(const std::shared_ptr<platform::DisplayObject>& button) {
    m_booksTap.bind(button, [alive = m_lifetime.token()] {
        // The book selection replaces this mode, which disposes the map screen.
        if (alive) Zarrow::i().displayNewBooks(true, false);
    });
}

void MapHudButtons::bindInvite(const std::shared_ptr<platform::DisplayObject>& button) {
    m_inviteBtn = button;
    m_inviteTap.bind(button, [this, alive = m_lifetime.token()] {
        if (alive) onInvite();
    });
}

// The friend count is not used. The button becomes visible but fully transparent, and onInvite
// ignores taps while its alpha is below 1, so it works only once something has faded it in.
void MapHudButtons::displayButtonInvite(size_t) {
    if (m_disposed || !m_inviteBtn) return;
    m_inviteBtn->setVisible(true);
    m_inviteBtn->setAlpha(0);
    Map* map = m_screen.map();
    LevelsLayer* levels = map ? map->levelsLayer() : nullptr;
    // Zoomed in, the book logo is faded out: the invitation fades in instead.
    if (levels && levels->logo() && levels->logo()->alpha() < 1) {
        auto tween = platform::Scheduler::i().tween(m_inviteBtn, 1.5);
        // A delay of 1 and a fade of 1.5 bring the button to full alpha 2.5 after this call, which
        // is when onInvite starts to accept taps.
        tween->setDelay(1);
        tween->fadeTo(1);
    }
}

void MapHudButtons::onInvite() {
    if (m_disposed || !URLMonitor::i().isConnected() || !m_inviteBtn || !m_inviteBtn->visible() ||
        m_inviteBtn->alpha() < 1 || m_invitePopUpRequested) {
        return;
    }
    // Keeps further taps from asking for the friends again while the first request is open; the
    // reply clears it, so the player can invite once more later.
    m_invitePopUpRequested = true;
    auto platformFacade = social();
    // The callback holds its own reference to the platform facade, which keeps it alive until the
    // reply has been handled.
    platformFacade->getFriends([this, alive = m_lifetime.token(), platformFacade](const std::vector<FriendVO>& friends) {
        if (!alive || m_disposed) return;
        m_invitePopUpRequested = false;
        // An empty friend list is not a special case: the request then goes out with no ids.
        std::vector<std::string> ids;
        for (const auto& f : friends) ids.push_back(f.id);
        const std::string title = Locale::i().getString("invite.friends.title", "Invite Friends!!!");
        platformFacade->performRequest(title, title, Constants::GAME_URL(),
                                       Locale::i().getString("invite.playing.with.friends",
                                                             "Invite Friends And Win Cool Boosters"),
                                       std::nullopt, ids, std::vector<std::string>{"app_non_users"},
                                       [](const std::optional<std::vector<std::string>>&) {}, [] {});
    });
}

// ---- inbox ----

void MapHudButtons::buildInbox() {
    m_inbox = m_hud.getChildByName("mailMobileContainer");
    m_mailBtn = partAt(m_inbox, "mailBtn");
    m_messagesCounter = partAt(m_inbox, "messagesCounter");
    m_mailCount = textAt(m_inbox, "messagesCounter.messageCounterText.text_efct");
    // The counter's label may sit one level deeper or directly under the counter; the deeper path
    // is tried first.
    if (!m_mailCount) m_mailCount = textAt(m_inbox, "messagesCounter.text_efct");
    if (m_messagesCounter) {
        // The badge must not catch taps meant for the mail button, and it stays hidden until a
        // count above zero arrives.
        m_messagesCounter->setTouchable(false);
        m_messagesCounter->setVisible(false);
    }
    if (m_mailCount) m_mailCount->setText("");
    m_mailTap.bind(m_mailBtn, [this, alive = m_lifetime.token()] {
        if (alive) showMailInbox();
    });
    // Starts a chain that renews itself, so calling buildInbox twice would leave two polls
    // running.
    updateUnreadMessagesCount();
}

// One link of the poll: request, reply, a wait of UNREAD_POLL, then the next request. The wait
// begins only after a reply, so the requests of one chain never overlap, and a slow reply
// stretches the interval.
void MapHudButtons::updateUnreadMessagesCount() {
    if (m_disposed) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    // Offline the poll ends until the map is built again.
    if (!URLMonitor::i().isConnected() || !facade || !facade->connected()) return;
    std::shared_ptr<PIOMessagesHandler> box = facade->persistentMessagesHandler();
    if (!box) return;
    box->getMessagesCount(MessagesGetter::kinds(), [this, alive = m_lifetime.token()](int32_t count) {
        if (alive) onMessageCountObtained(count);
    });
}

void MapHudButtons::onMessageCountObtained(int32_t count) {
    if (m_disposed) return;
    // A count of 3 shows the badge with "3"; a count of 0 hides it and leaves the old text unseen
    // underneath.
    if (m_messagesCounter) m_messagesCounter->setVisible(count > 0);
    if (count > 0 && m_mailCount) m_mailCount->setText(std::to_string(count));
    platform::Scheduler::i().delayCall(
        [this, alive = m_lifetime.token()] {
            if (alive) updateUnreadMessagesCount();
        },
        UNREAD_POLL);
}

void MapHudButtons::showMailInbox() {
    if (m_disposed || MessagesScreen::isDisplaying()) return;
    MessagesScreen::display();
    // Hidden at once without waiting for the poll. The next reply shows it again if the count is
    // still above zero.
    if (m_messagesCounter) m_messagesCounter->setVisible(false);
}

// ---- profile widget ----

void MapHudButtons::buildProfile() {
    m_profile = m_hud.getChildByName("profile");
    auto alive = m_lifetime.token();
    m_achievementBtn = partAt(m_profile, "achievementBtn");
    m_achievementsCount = textAt(m_profile, "achievementBtn.achievementsValue_label.text_efct");
    if (m_achievementBtn) {
        m_achievementTap.bind(m_achievementBtn, [this, alive] {
            if (alive) openProfile();
        });
        // The tap is bound in either case; only the touchable flag differs between books.
        m_achievementBtn->setTouchable(firstBook());
    }
    m_syncBtn = partAt(m_profile, "syncBtn");
    if (m_syncBtn) {
        m_syncTap.bind(m_syncBtn, [this, alive] {
            if (alive) onSyncBtn();
        });
        m_syncBtn->setVisible(social()->ConnectedToSocialPlatform());
    }
    auto gameCircle = partAt(m_profile, "gameCircleBtn");
    auto google = partAt(m_profile, "googleServicesBtn");
    // Both buttons start hidden, then the one matching this device is bound and shown. If that
    // part is missing, neither appears.
    if (gameCircle) gameCircle->setVisible(false);
    if (google) google->setVisible(false);
    const bool kindle = Zarrow::i().isKindeVersion();
    m_gameServicesBtn = kindle ? gameCircle : google;
    if (m_gameServicesBtn) {
        m_gameServicesTap.bind(m_gameServicesBtn, [this, alive] {
            if (alive) onGameServices();
        });
        m_gameServicesBtn->setVisible(true);
    }
    m_photoBtn = partAt(m_profile, "photoBtn");
    m_photoHolder = partAt(m_profile, "photoBtn.profilePhotoHolder");
    if (m_photoHolder && !firstBook()) m_photoHolder->setTouchable(false);
    m_photoTap.bind(m_photoBtn, [this, alive] {
        if (alive) openProfile();
    });
}

void MapHudButtons::openProfile() {
    if (!m_disposed) ProfileScreen::display();
}

void MapHudButtons::updateNumberNewAchivements() {
    // Without a record the label reads "0", while outside the first book it is cleared.
    if (m_disposed || !m_achievementsCount) return;
    if (!firstBook()) {
        m_achievementsCount->setText("");
        return;
    }
    const auto& record = Zarrow::i().achivementsVO();
    m_achievementsCount->setText(std::to_string(record ? record->newachivements().size() : 0));
}

void MapHudButtons::askPhoto() {
    if (m_disposed) return;
    // Forms a loop with onPhotoLoaded, which either places the picture and stops or calls back
    // here after PHOTO_RETRY.
    PortraitPlayerImage::getImage([this, alive = m_lifetime.token()] {
        if (alive) onPhotoLoaded();
    });
}

void MapHudButtons::onPhotoLoaded() {
    if (m_disposed) return;
    const auto& photo = PortraitPlayerImage::meImage();
    auto* holder = m_photoHolder ? m_photoHolder->asContainer() : nullptr;
    if (photo && photo->texture && holder) {
        auto image = std::make_shared<platform::Image>(photo->texture);
        // Measured before the image is added, because a container's size includes its children.
        // The picture ends up 5 larger than the holder each way, so a 60 x 60 holder gets a 65 x
        // 65 image.
        image->setWidth(m_photoHolder->width() + 5);
        image->setHeight(m_photoHolder->height() + 5);
        holder->addChild(image);
        return;
    }
    // Not there yet (no social log-in, or still loading): ask again while the map lives. On the display's clock,
    // which wakes a resting map once for it, where the frame clock would keep it awake to count the second.
    platform::Scheduler::i().delayCall([this, alive = m_lifetime.token()] {
        if (alive) askPhoto();
    }, PHOTO_RETRY);
}

// ---- sync ----

void MapHudButtons::enableSyncBtn(bool visible) {
    if (m_disposed || !m_syncBtn) return;
    // Both conditions must hold: passing true cannot show the button without a social connection.
    m_syncBtn->setVisible(social()->ConnectedToSocialPlatform() && visible);
}

std::shared_ptr<MessagePopup> MapHudButtons::replacePopup() {
    // The slot is emptied before the old popup is disposed, so the sync callbacks that compare
    // against the held popup no longer match the old one.
    if (auto old = std::move(m_messagePopUp)) old->disposeContents();
    m_messagePopUp = std::make_shared<MessagePopup>();
    return m_messagePopUp;
}

void MapHudButtons::showHeldPopup(const std::string& key, const std::string& defaultText) {
    if (m_disposed) return;
    auto popup = replacePopup();
    popup->changeText(Locale::i().getString(key, defaultText));
    popup->display();
}

void MapHudButtons::onSyncBtn() {
    if (m_disposed) return;
    // Without a connection the player gets the retry dialogue, which comes back to onSyncRequest
    // after a successful reconnection.
    if (facadeConnected()) onSyncRequest();
    else showNoInternetWarning();
}

void MapHudButtons::onSyncRequest() {
    if (m_disposed) return;
    auto popup = replacePopup();
    auto alive = m_lifetime.token();
    // A plain pointer, used only to compare identity. If the player closes this popup or another
    // replaces it, the late outcome no longer matches and is dropped. Capturing the shared pointer
    // in the popup's own close callback would make the popup keep itself alive.
    MessagePopup* shown = popup.get();
    popup->changeText(Locale::i().getString("synchronizing.data", "Synchronizing..."));
    popup->setCloseCallback([this, alive, shown] {
        if (alive && m_messagePopUp.get() == shown) {
            m_messagePopUp->disposeContents();
            m_messagePopUp.reset();
        }
    });
    popup->display();
    relabel(*popup, "text.cancel", "Cancelar");
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    // The outcome decides the message: only a merged synchronisation is reported as done.
    facade->synchronizeData(
        [this, alive, shown] {
            if (alive && m_messagePopUp.get() == shown) onSyncCompleted();
        },
        [this, alive, shown] {
            // A failure reuses the popup already on screen: its text changes, and its button turns
            // from cancelling into acknowledging.
            if (!alive || m_messagePopUp.get() != shown) return;
            m_messagePopUp->changeText(Locale::i().getString("connectionFail.message", "Can't connect to server"));
            m_messagePopUp->setCloseCallback([this, alive, shown] {
                if (alive && m_messagePopUp.get() == shown) {
                    m_messagePopUp->disposeContents();
                    m_messagePopUp.reset();
                }
            });
            relabel(*m_messagePopUp, "text.ok", "Okay");
        });
}

void MapHudButtons::onSyncCompleted() {
    if (m_disposed || !m_messagePopUp) return;
    m_messagePopUp->changeText(Locale::i().getString("synchronizing.completed", "Synchronized."));
    MessagePopup* shown = m_messagePopUp.get();
    // Replaces the cancel callback set by onSyncRequest. Of the sync popups' close callbacks only
    // this one redisplays the map, after the popup has been released; cancelling or failing leaves
    // the map as it is.
    m_messagePopUp->setCloseCallback([this, alive = m_lifetime.token(), shown] {
        if (alive && m_messagePopUp.get() == shown) {
            m_messagePopUp->disposeContents();
            m_messagePopUp.reset();
        }
        Zarrow::i().redisplayMap();
    });
    m_messagePopUp->display();
    relabel(*m_messagePopUp, "text.ok", "Okay");
}

void MapHudButtons::showNoInternetWarning() {
    if (m_disposed) return;
    // Each failed reconnection comes through here again with a new popup, so the dialogue repeats
    // until a retry succeeds or the player stops retrying.
    auto popup = replacePopup();
    auto alive = m_lifetime.token();
    popup->isDisconnected();
    popup->setMessageButtonsAndCallback(
        Locale::i().getString("connectionFail.message", "Can't connect to server"),
        Locale::i().getString("text.retry", "Retry"), Locale::i().getString("text.cancel", "Cancel"),
        [this, alive] {
            if (!alive || m_disposed) return;
            // Fetched again when Retry is pressed rather than captured, since the dialogue may
            // have been open for a while.
            LogicFacade* facade = Zarrow::i().playerIO();
            if (!facade) return;
            facade->performReconnection(
                [this, alive] {
                    if (alive) onSyncRequest();
                },
                [this, alive] {
                    if (alive) showNoInternetWarning();
                });
        },
        nullptr);
    popup->display();
}

// ---- game services ----

void MapHudButtons::onGameServices() {
    if (m_disposed) return;
    const double now = Time::i().totalTime();
    // Taps within GAME_SERVICES_GAP of the last accepted one are ignored. After a tap accepted at
    // 10.0, one at 10.8 is dropped and one at 11.2 passes; a dropped tap does not extend the wait.
    if (now - m_lastExternalServicesQuery <= GAME_SERVICES_GAP) return;
    m_lastExternalServicesQuery = now;
    // Captures nothing of this object, so the sign-in callbacks can run after the HUD is gone and
    // need no lifetime token.
    auto remember = [](bool connected) {
        auto& store = platform::KeyValueStore::getLocal("Zarrow");
        store.set("googleservices", connected ? "true" : "false");
        // A failed write is only logged, so the main screen still opens after a successful
        // sign-in.
        try {
            store.flush();
        } catch (const std::exception& e) {
            std::cerr << "zarrow: game services flag: " << e.what() << "\n";
        }
    };
    ZarrowExternalGameServices::instance().signIn(
        [remember] {
            remember(true);
            ZarrowExternalGameServices::instance().showMainScreen([] {}, [](const std::string&) {});
        },
        [remember](const std::string&) { remember(false); });
}

} // namespace zarrow
