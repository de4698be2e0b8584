/*
 * Runs one row of the message inbox, drawn in one or more views that each() keeps alike. The
 * constructor builds the views and dresses them for the kind of message; loadFriendData() then
 * looks up the sender once, and however that ends, endLookup() enables Send and reports true to
 * the owner. A click marks the row busy, shows a popup and passes the answer to the logic facade
 * or its message handler; when that succeeds the message is removed, and doneLook() follows once
 * the removal is confirmed. Replies that come after disposal are dropped by the lifetime token and
 * m_disposed.
 */
#include "ui/MessageSlot.h"

#include "FacebookImageLoader.h"
#include "Constants.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "foundation/StringUtil.h"
#include "gameplay/core/Controller/BoostersStock.h"
#include "gameplay/core/util/BoosterType.h"
#include "loading/AtlasPack.h"
#include "logic/LogicFacade.h"
#include "logic/PlayerPowerupsVO.h"
#include "logic/concrete/pio/messages/PIOMessagesHandler.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"
#include "progress/AchivementType.h"
#include "services/ZarrowTracker.h"
#include "ui/DualScreenHelper.h"
#include "ui/ImageUtil.h"
#include "ui/Map/Gates/GatesController.h"
#include "ui/Map/MapScreen.h"
#include "ui/Map/MessagesGetter.h"
#include "ui/MessagePopup.h"
#include "ui/PackLayout.h"
#include "ui/UIFacade.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"

#include <cmath>
#include <iostream>

namespace zarrow {

namespace {

const std::string SEND_TEXT = "sendBtn.btnText.messages_sendBtnText_efct";
const std::string ACCEPT_TEXT = "Accept1Btn.BtnText_label.messages_acceptBtnText_efct";
const std::string MESSAGE_TEXT = "message_label.text_efct";

std::string loadingText() { return Locale::i().getString("loading_text", "Loading"); }

// How a row looks for one kind of message. `base` and `icon` are frame numbers, `key` and
// `fallback` give the message text, and `request` chooses the button that stays: Send for a
// request, Accept for a response.
struct KindLook {
    int32_t base;
    int32_t icon; // 0: the booster of field 1
    std::string key;
    std::string fallback;
    bool arrowIn;
    bool request;
};

// Gives null for a kind that is not listed. The map is static, so the pointer stays valid for the
// rest of the program.
const KindLook* lookOf(const std::string& kind) {
    static const std::map<std::string, KindLook> looks = {
        {MessagesGetter::LIVES_REQUEST, {1, 5, "messages_askedForALife", "Asked for a life", false, true}},
        {MessagesGetter::POWERUPS_REQUEST, {3, 0, "", "", false, true}},
        {MessagesGetter::LIVES_RESPONSE, {2, 5, "messages_sentYouALife", "Sent you a life!", true, false}},
        {MessagesGetter::POWERUPS_RESPONSE, {2, 0, "messages_sentYouABooster", "Sent you a booster!", true, false}},
        {MessagesGetter::UNLOCK_GATE_REQUEST, {1, 6, "messages_askedForAKey", "Asked for a key", false, true}},
        {MessagesGetter::UNLOCK_GATE_RESPONSE, {2, 6, "messages_sentYouAKey", "Sent you a key!", true, false}},
    };
    const auto it = looks.find(kind);
    return it == looks.end() ? nullptr : &it->second;
}

} // namespace

std::string MessageSlot::shortName(const std::string& name) {
    // Without a space find() gives npos, and substr() then takes the whole name.
    const std::string first = name.substr(0, name.find(' '));
    // Cut by characters, not bytes: a name's letters may take several bytes each.
    size_t count = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the cut
        // falls in front of a whole character.
        if ((static_cast<unsigned char>(first[i]) & 0xC0) == 0x80) continue;
        // The eighth character brings the cut, and seven are kept: "ABCDEFGH" becomes
        // "ABCDEFG...", while "ABCDEFG" stays as it is.
        if (++count == 8) return first.substr(0, i) + "...";
    }
    return first;
}

// Names that are not listed share frame 1 with "timePowerup", so the icon has a frame even when
// the message names no booster.
int32_t MessageSlot::boosterFrame(const std::string& key) {
    if (key == "timePowerup") return 1;
    if (key == "pavinaMachine") return 2;
    if (key == "hammer") return 3;
    if (key == "movesPowerup") return 4;
    return 1;
}

// The fields are split from m_message, since the parameter has been moved from by then; m_message
// therefore has to be declared before m_fields in the class. A view count below 1 is raised to 1.
MessageSlot::MessageSlot(MessageVO message, int32_t views)
    : m_message(std::move(message)), m_fields(StringUtil::split(m_message.messageData(), ';')) {
    build(std::max(views, 1));
    look();
}

MessageSlot::~MessageSlot() { dispose(); }

void MessageSlot::build(int32_t views) {
    for (int32_t k = 0; k < views; ++k) {
        std::shared_ptr<platform::Container> view;
        try {
            view = PackLayout::build(MapAtlasPack::i(), SYMBOL, "ZRWmap.swfpck");
        } catch (const std::exception& e) {
            std::cerr << "zarrow: inbox row: " << e.what() << "\n";
            // An empty container stands in for a view that could not be built, so m_views and
            // m_helpers keep the same length and one index serves both.
            view = std::make_shared<platform::Container>();
        }
        m_helpers.push_back(std::make_unique<DualScreenHelper>(view, false));
        m_views.push_back(std::move(view));
    }
}

void MessageSlot::each(const std::function<void(DualScreenHelper&)>& fn) const {
    for (const auto& helper : m_helpers) fn(*helper);
}

// An index outside the views, negative ones included, gives null, as it does in getSprite().
DualScreenHelper* MessageSlot::helper(int32_t view) const {
    return view >= 0 && static_cast<size_t>(view) < m_helpers.size() ? m_helpers[view].get() : nullptr;
}

std::shared_ptr<platform::Container> MessageSlot::getSprite(int32_t view) const {
    return view >= 0 && static_cast<size_t>(view) < m_views.size() ? m_views[view] : nullptr;
}

void MessageSlot::look() {
    const Locale& locale = Locale::i();
    const KindLook* kind = lookOf(m_message.messageType());
    each([&](DualScreenHelper& h) {
        h.setText(SEND_TEXT, locale.getString("messages_sendBtnText_efct", "Send"));
        h.setText(ACCEPT_TEXT, locale.getString("messages_acceptBtnText_efct", "Accept"));
        h.setVisible("checker1", false);
        h.setText("name_label.name_efct", loadingText() + "...");
        // A row of unknown kind keeps just the button texts and the loading name; it gets no
        // frames here and no click listener below.
        if (!kind) return;
        h.setFrame("slotBaseColor", kind->base);
        // An icon of 0 means that the booster named in the second data field decides: "x;hammer"
        // gives "hammer" and so frame 3. With fewer than two fields the row shows frame 1.
        h.setFrame("powerupsIcons1", kind->icon ? kind->icon : boosterFrame(m_fields.size() > 1 ? m_fields[1] : ""));
        if (!kind->key.empty()) h.setText(MESSAGE_TEXT, locale.getString(kind->key, kind->fallback));
        if (kind->arrowIn) h.setFrame("arrow1", 2);
        // Only a request for a booster keeps this part visible.
        if (m_message.messageType() != MessagesGetter::POWERUPS_REQUEST) h.setVisible("messages_isStuck", false);
        h.setVisible("sendBtn", kind->request);
        h.setVisible("Accept1Btn", !kind->request);
        // Send waits for the sender's lookup.
        if (kind->request) h.setEnabled("sendBtn", false);
    });
    for (const auto& view : m_views) {
        if (auto holder = ClipParser::getChildByPath(*view, "PhotoHolder")) {
            // The size is read before the children are removed, because a container measures
            // itself by its content. onPhoto() later scales the picture to it.
            m_photoWidth = holder->width();
            m_photoHeight = holder->height();
            if (auto* container = dynamic_cast<platform::Container*>(holder.get())) container->removeChildren(0, -1, true);
        }
    }
    if (!kind) return;
    auto alive = m_lifetime.token();
    if (kind->request) {
        // One listener serves the button in every view, so a click in whichever view answers for
        // the whole row.
        m_sendListener = platform::EventListener([this, alive](platform::Event&) {
            if (alive) send();
        });
        each([&](DualScreenHelper& h) { h.visitEventListener("sendBtn", FrameButton::CLICK, m_sendListener); });
    } else {
        m_acceptListener = platform::EventListener([this, alive](platform::Event&) {
            if (alive) accept();
        });
        each([&](DualScreenHelper& h) { h.visitEventListener("Accept1Btn", FrameButton::CLICK, m_acceptListener); });
    }
}

// ---- the sender ----

void MessageSlot::loadFriendData() {
    // The lookup runs once per row, and further calls do nothing, even while the first is still
    // waiting for its reply.
    if (m_lookupStarted || m_disposed) return;
    m_lookupStarted = true;
    const std::string& from = m_message.from();
    // The sender's id follows a prefix of two characters: "xx123" gives "123". A sender of two
    // characters or fewer gives no id and is treated as unknown.
    const std::string id = from.size() > 2 ? from.substr(2) : std::string();
    auto social = PlatformFacade::of(Zarrow::i().playerIO());
    if (id.empty() || !social->ConnectedToSocialPlatform()) {
        // This path ends the lookup within the call, so the owner's report can arrive before
        // loadFriendData() returns.
        onFriend({});
        return;
    }
    social->getFriend(id, [this, alive = m_lifetime.token()](const std::vector<FriendVO>& friends) {
        if (alive && !m_disposed) onFriend(friends);
    });
}

void MessageSlot::onFriend(const std::vector<FriendVO>& friends) {
    if (m_friendDataDone) return;
    if (friends.empty()) {
        // m_friend stays unset for an unknown sender, which later makes answer() remove the
        // request without sending anything.
        each([](DualScreenHelper& h) { h.setText("name_label.name_efct", Locale::i().getString("a_friend", "A Friend")); });
        endLookup();
        return;
    }
    m_friend = friends.front();
    const std::string name = shortName(m_friend->name);
    const bool booster = m_message.messageType() == MessagesGetter::POWERUPS_REQUEST;
    // Used only for a booster request; a gender other than "male", a missing one included, takes
    // the second text.
    const std::string text = m_friend->gender == "male"
                                 ? Locale::i().getString("messages_sendHimABooster", "Send him a booster")
                                 : Locale::i().getString("messages_sendHerABooster", "Send her a booster");
    each([&](DualScreenHelper& h) {
        h.setText("name_label.name_efct", name);
        if (booster) h.setText(MESSAGE_TEXT, text);
    });
    if (m_friend->pictureUrl.empty()) {
        endLookup();
        return;
    }
    auto alive = m_lifetime.token();
    m_photoLoader = std::make_unique<FacebookImageLoader>(
        m_friend->pictureUrl,
        [this, alive](const FacebookImageLoaderEvent& e) {
            if (!alive || m_disposed) return;
            // A reply without picture data counts as the end of the lookup, just like a failed
            // load.
            if (e.target().rawContent) onPhoto(*e.target().rawContent);
            else endLookup();
        },
        [this, alive] {
            // No photo: the lookup ends without it, so the next slot's lookup goes on.
            if (alive && !m_disposed) endLookup();
        });
    m_photoLoader->load();
}

void MessageSlot::onPhoto(const platform::Bitmap& picture) {
    const int32_t w = static_cast<int32_t>(std::lround(m_photoWidth));
    const int32_t h = static_cast<int32_t>(std::lround(m_photoHeight));
    // A holder whose size rounds to 0 or less falls back to 72 for that side; 49.6 by 0 gives a
    // picture of 50 by 72.
    platform::Bitmap scaled = ImageUtil::scaledTo(picture, w > 0 ? w : 72, h > 0 ? h : 72);
    if (!scaled.empty()) {
        // One texture is shared by the images of all views, so the picture is made once however
        // many views there are.
        m_photo = platform::Texture::fromBitmap(std::move(scaled));
        for (const auto& view : m_views) {
            auto holder = ClipParser::getChildByPath(*view, "PhotoHolder");
            if (auto* container = dynamic_cast<platform::Container*>(holder.get()))
                container->addChild(std::make_shared<platform::Image>(m_photo));
        }
        // Set only when a photo was really placed, unlike m_friendDataDone, which says that the
        // lookup is over in whatever way.
        m_friendDataLoaded = true;
    }
    endLookup();
}

void MessageSlot::endLookup() {
    // Every way out of the lookup meets here, and the test lets just the first one through, so the
    // owner hears true at most once.
    if (m_friendDataDone) return;
    m_friendDataDone = true;
    // Send stays as it is when the row is already being answered or is finished.
    if (!m_busy && !m_done) each([](DualScreenHelper& h) { h.setEnabled("sendBtn", true); });
    report(true);
}

void MessageSlot::report(bool friendDataDone) {
    if (m_disposed) return;
    // The function is called through a copy: the owner may dispose this slot from inside it, and
    // dispose() clears m_report.
    if (auto fn = m_report) fn(friendDataDone);
}

// ---- answering ----

void MessageSlot::showPopup(const std::string& key, const std::string& fallback, bool buttons) {
    // A row has one popup at a time; the former one is removed without running its callbacks.
    MessagePopup::dismissQuietly(m_popup);
    m_popup = std::make_shared<MessagePopup>();
    m_popup->changeText(Locale::i().getString(key, fallback));
    // The busy popup passes false, so the player cannot dismiss it with OK or the cross while the
    // operation runs.
    m_popup->setButtonState(buttons);
    m_popup->display();
}

void MessageSlot::closePopup() {
    if (m_popup && !m_popup->isDisposed()) m_popup->close();
}

void MessageSlot::setButtonBusy(const std::string& button, const std::string& textPath, bool busy) {
    each([&](DualScreenHelper& h) {
        h.setEnabled(button, !busy);
        h.visitComponent(textPath, [&](platform::DisplayObject* part) {
            auto* field = dynamic_cast<platform::TextField*>(part);
            if (!field) return;
            if (busy) {
                // The size is noted once, before the first field is made smaller; without the test
                // a repeated busy call would note the small size and the old one would be lost.
                // The same size is restored in all views.
                if (m_acceptFontSize <= 0) m_acceptFontSize = field->fontSize();
                field->setText(loadingText());
                field->setFontSize(BUSY_FONT_SIZE);
            } else {
                // keyRefused() is what undoes the busy look, and it does so for the Accept button,
                // so the accept text is what comes back.
                field->setText(Locale::i().getString("accept_text", "Accept"));
                if (m_acceptFontSize > 0) field->setFontSize(m_acceptFontSize);
            }
        });
    });
}

void MessageSlot::send() {
    // A click is also ignored until the lookup has ended, because the answer needs the friend's
    // id.
    if (m_busy || m_done || m_disposed || !m_friendDataDone) return;
    const bool life = m_message.messageType() == MessagesGetter::LIVES_REQUEST;
    // A life for a known friend goes through the platform's request first, and answer() runs once
    // that completes. Other requests, or this one without a friend or in the Kinde version, are
    // answered directly.
    if (life && m_friend && !Zarrow::i().isKindeVersion()) {
        m_busy = true;
        each([](DualScreenHelper& h) { h.setEnabled("sendBtn", false); });
        const Locale& locale = Locale::i();
        auto alive = m_lifetime.token();
        PlatformFacade::of(Zarrow::i().playerIO())
            ->performRequest(locale.getString("livesResponseTitle", "Sending Lives"),
                             locale.getString("livesResponseCaption", "Life sent advise"), Constants::GAME_URL(),
                             locale.getString("livesRsponseMessage", "Sending a live to a friend"),
                             PlatformFacade::Ids{m_friend->id}, std::nullopt, std::nullopt,
                             [this, alive](const std::optional<PlatformFacade::Ids>&) {
                                 // The ids passed back are not looked at; that the callback came
                                 // at all counts as success.
                                 if (alive && !m_disposed) answer();
                             },
                             [this, alive] {
                                 if (!alive || m_disposed) return;
                                 // The request did not go through, so the row becomes free again
                                 // and Send can be pressed once more.
                                 m_busy = false;
                                 each([](DualScreenHelper& h) { h.setEnabled("sendBtn", true); });
                             });
        return;
    }
    m_busy = true;
    answer();
}

void MessageSlot::answer() {
    m_busy = true;
    showPopup("performing.operation", "Performing operation...", false);
    setButtonBusy("sendBtn", SEND_TEXT, true);
    LogicFacade* facade = Zarrow::i().playerIO();
    auto box = facade ? facade->persistentMessagesHandler() : nullptr;
    std::optional<MessageVO> response;
    // Without a friend there is no response, and the branch below then closes the popup and
    // removes the request.
    if (m_friend) response = MessagesGetter::answerTo(m_message, m_friend->id);
    if (!response || !box) {
        // Nobody to send to: the request goes unanswered and counts for nothing.
        closePopup();
        removeMessage();
        report(false);
        return;
    }
    const std::string kind = m_message.messageType();
    box->sendMessages({*response}, [this, kind, alive = m_lifetime.token()] {
        if (!alive || m_disposed) return;
        // Counted once the answer went out.
        if (kind == MessagesGetter::LIVES_REQUEST)
            AchivementType::setProgressAchievement(AchivementType::SEND_1000_LIFES_TO_FRIENDS, 1, false);
        else if (kind == MessagesGetter::POWERUPS_REQUEST)
            AchivementType::setProgressAchievement(AchivementType::SEND_100_POWERUPS_TO_FRIENDS, 1, false);
        // The removal starts only after the answer has been sent, so a request is not dropped from
        // the inbox while its answer is still on the way.
        closePopup();
        removeMessage();
        report(false);
    });
}

void MessageSlot::removeMessage() {
    LogicFacade* facade = Zarrow::i().playerIO();
    auto box = facade ? facade->persistentMessagesHandler() : nullptr;
    // With no message handler the row keeps its present look, since nothing was removed.
    if (!box) return;
    box->removeMessages({m_message}, [this, alive = m_lifetime.token()] {
        if (alive && !m_disposed) doneLook();
    });
}

void MessageSlot::doneLook() {
    // From here on accept() and send() refuse every click, even though the row is no longer busy.
    m_done = true;
    m_busy = false;
    each([](DualScreenHelper& h) {
        h.setFrame("slotBaseColor", 4);
        h.setVisible("sendBtn", false);
        h.setVisible("Accept1Btn", false);
        h.setVisible("checker1", true);
    });
    // A touch on the row makes the inbox's list image draw again.
    for (const auto& view : m_views) {
        std::vector<platform::Touch> touches{platform::Touch(0, platform::TouchPhase::Ended, 0, 0)};
        touches[0].setTarget(view);
        platform::TouchEvent event(touches);
        view->dispatchEvent(event);
    }
    // The answering methods also report false themselves, so the owner hears it more than once for
    // one answer and must be able to take repeats.
    report(false);
}

void MessageSlot::accept() {
    if (m_busy || m_done || m_disposed) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    // Tested here because the three accept methods below use the facade without a test of their
    // own.
    if (!facade) return;
    m_busy = true;
    showPopup("performing.operation", "Performing operation...", false);
    setButtonBusy("Accept1Btn", ACCEPT_TEXT, true);
    const std::string& kind = m_message.messageType();
    // The Accept listener is attached only to the response kinds, and each of them has its branch
    // here.
    if (kind == MessagesGetter::LIVES_RESPONSE) acceptLife();
    else if (kind == MessagesGetter::POWERUPS_RESPONSE) acceptPowerup();
    else if (kind == MessagesGetter::UNLOCK_GATE_RESPONSE) acceptKey();
}

// The tracker, the achievement, the hearts and the removal all wait for the reply, so until then
// the message stays in the inbox and the row stays busy.
void MessageSlot::acceptLife() {
    Zarrow::i().playerIO()->acceptLife(m_message.messageData(), [this, alive = m_lifetime.token()] {
        if (!alive || m_disposed) return;
        closePopup();
        ZarrowTracker::instance().onLifesReceived(m_message.from());
        AchivementType::setProgressAchievement(AchivementType::ACCEPT_200_LIFES_FROM_FRIENDS, 1, false);
        // The map may not be up when the reply arrives, so both the interface and its map screen
        // are tested.
        if (UIFacade* ui = Zarrow::i().uiFacade(); ui && ui->mapScreen()) ui->mapScreen()->refreshHearts(true);
        removeMessage();
        report(false);
    });
}

void MessageSlot::acceptPowerup() {
    Zarrow::i().playerIO()->acceptPowerup(m_message.messageData(), [this, alive = m_lifetime.token()] {
        if (!alive || m_disposed) return;
        closePopup();
        // Fetched again, because the reply comes later and the facade known at the click may have
        // gone.
        LogicFacade* facade = Zarrow::i().playerIO();
        // The owner is told as soon as the booster is accepted; the message itself goes only after
        // the stock below has been brought up to date.
        report(false);
        if (!facade) return;
        LogicOptions options;
        options.forceOnline = true;
        facade->getPlayerPowerups(
            [this, alive](const PlayerPowerupsVO& powerups) {
                // A second wait has passed since the last test, and the slot may have been
                // disposed during it.
                if (!alive || m_disposed) return;
                AchivementType::setProgressAchievement(AchivementType::ACCEPT_20_POWERUPS_FROM_FRIENDS, 1, false);
                auto& stock = BoostersStock::getInstance();
                for (const BoosterType* type : {&BoosterType::HAMMER, &BoosterType::PAVINA_MACHINE,
                                                &BoosterType::MOVES_POWERUP, &BoosterType::TIME_POWERUP}) {
                    // The counts received replace the stock and are not added to it: a stock of 2
                    // and a count of 3 leave 3, so running this again with the same counts changes
                    // nothing.
                    stock.setStock(*type, powerups.getPowerupCount(type->name()));
                }
                removeMessage();
            },
            options);
    });
}

void MessageSlot::acceptKey() {
    Zarrow& z = Zarrow::i();
    z.playerIO()->acceptUnlockGate(
        m_message.messageData(), z.book(), z.currentLevel(),
        [this, alive = m_lifetime.token()](int32_t result, const std::optional<std::vector<std::string>>&) {
            if (!alive || m_disposed) return;
            // Of the results, -1 and -2 are refusals that leave the message in the inbox; every
            // other value is taken as an accepted key.
            if (result == -1) {
                keyRefused("repeated.key.message", "You can only use one key from one friend in every gate");
                return;
            }
            if (result == -2) {
                keyRefused("key.reserved.for.next.gate.message",
                           "You have all the keys, you can now open the gate. Use the other keys for future gates");
                return;
            }
            closePopup();
            ZarrowTracker::instance().onKeysReceived(m_message.from());
            // The gates controller may be absent, in which case the key is still accepted and the
            // message removed.
            if (GatesController* gates = GatesController::getInstance()) gates->updateStats();
            removeMessage();
            report(false);
        });
}

// Makes the row usable again after a refusal. The busy popup is replaced by one whose buttons
// work, so the player can read the reason and close it.
void MessageSlot::keyRefused(const std::string& key, const std::string& fallback) {
    m_busy = false;
    setButtonBusy("Accept1Btn", ACCEPT_TEXT, false);
    showPopup(key, fallback, true);
    report(false);
}

void MessageSlot::dispose() {
    if (m_disposed) return;
    // Set before anything is taken down, so a callback that arrives during the teardown finds the
    // slot disposed and stops. The destructor calls this again without effect.
    m_disposed = true;
    m_report = nullptr;
    if (m_photoLoader) m_photoLoader->dispose();
    m_photoLoader.reset();
    m_photo.reset();
    MessagePopup::dismissQuietly(m_popup);
    m_popup.reset();
    for (auto& helper : m_helpers) helper->dispose();
}

} // namespace zarrow
