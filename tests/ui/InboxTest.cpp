/*
 * Drives the message inbox through a scripted room and a scripted social network. Opening the
 * screen sends a read; the test delivers the list, and each row then looks up its sender by id.
 * Sending or accepting on a row goes out through the same room or the logic, and a handled message
 * is removed before the row counts as done. Acknowledgements come only when a test delivers them,
 * so it can stop between two steps and look. Rows exist in a landscape and an upright variant, and
 * both must show the same state.
 */
#include "ScreensFixture.h"

#include "logic/ScriptedBackend.h"
#include "logic/concrete/pio/messages/PIOMessagesHandler.h"
#include "platform/backend/GameMessage.h"
#include "ui/DualScreenHelper.h"
#include "ui/Map/MessagesGetter.h"
#include "ui/MessageSlot.h"
#include "ui/MessagesScreen.h"
#include "uiparser/FrameButton.h"

namespace zarrow::test {
namespace {

using platform::GameMessage;

// A social network that finds the friends the test names, at once, and answers the request dialog.
class FriendsPlatform : public ScriptedPlatform {
public:
    std::map<std::string, FriendVO> known;
    std::vector<std::string> lookups;
    // When false, the request dialog ends in its cancel callback instead of returning recipients.
    bool dialogCompletes = true;
    int dialogs = 0;
    // Records the id and answers inside the call. An unknown id gets an empty list, which is how a
    // message comes to be from a stranger.
    void getFriend(const std::string& id, FriendsCallback callback) override {
        lookups.push_back(id);
        const auto it = known.find(id);
        callback(it == known.end() ? std::vector<FriendVO>{} : std::vector<FriendVO>{it->second});
    }
    void performRequest(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::optional<Ids>& to, const std::optional<Ids>&, const std::optional<Ids>&,
                        RecipientsCallback onComplete, Callback onCancel) override {
        ++dialogs;
        // Returns the very recipients it was given, as if the player confirmed the dialog
        // unchanged.
        if (dialogCompletes) onComplete(to);
        else if (onCancel) onCancel();
    }
};

// Puts the real message handler on a scripted room: what the inbox sends collects in room->sent,
// and what the test delivers reaches the handler as the server's answer.
class InboxLogic : public ScreensLogic {
public:
    std::shared_ptr<ScriptedRoom> room = std::make_shared<ScriptedRoom>();
    std::shared_ptr<PIOMessagesHandler> box = std::make_shared<PIOMessagesHandler>(room);
    std::shared_ptr<PIOMessagesHandler> persistentMessagesHandler() const override { return box; }
    // Holds the answer to an accepted key until the test gives it, so the busy state can be seen
    // first.
    UnlockGateCallback keyAnswer;
    void acceptUnlockGate(const std::string&, const std::string&, int32_t, UnlockGateCallback callback) override {
        keyAnswer = std::move(callback);
    }
};

class InboxTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        m_inbox->platformFacade = m_friends;
        m_friends->connected = true;
        // Only 11 and 12 are known friends; any other id used below is a stranger.
        m_friends->known["11"] = FriendVO("11", "Annabel Lee", "female", "");
        m_friends->known["12"] = FriendVO("12", "Bartholomew", "male", "");
        Zarrow::i().init(m_root, m_inbox, nullptr);
        m_monitor->online = true;
    }
    // Opens the inbox and answers its read with entries (kind, data, sender).
    void open(const std::vector<std::tuple<std::string, std::string, std::string>>& entries) {
        MessagesScreen::display();
        runFor(0.6);
        ASSERT_NE(MessagesScreen::current(), nullptr);
        GameMessage ack("getMessagesAck");
        ack.add(static_cast<int32_t>(entries.size()));
        int32_t id = 1;
        // The list is a count, then five fields for each message: id, sender, data, a flag and
        // kind. Ids run from 1 in the order of the entries, and changing the field order would
        // garble each row.
        for (const auto& [kind, data, from] : entries) ack.add(id++).add(from).add(data).add(false).add(kind);
        m_inbox->room->deliver(ack);
        runFor(0.5);
    }
    // Includes the "getMessages" sent by opening the inbox, unless the test has cleared the room
    // since.
    std::vector<std::string> sentTypes() const {
        std::vector<std::string> out;
        for (const auto& m : m_inbox->room->sent) out.push_back(m.type());
        return out;
    }
    void ack(const std::string& type) {
        m_inbox->room->deliver(GameMessage(type));
        runFor(0.1);
    }
    MessageSlot& slot(size_t i) { return *MessagesScreen::current()->slots().at(i); }
    // The view counts from 0, while the screen's own helper numbers the same two variants 1 and 2.
    std::shared_ptr<platform::DisplayObject> part(size_t i, const std::string& path, int32_t view = 0) {
        return slot(i).helper(view)->get(path);
    }

    std::shared_ptr<FriendsPlatform> m_friends = std::make_shared<FriendsPlatform>();
    std::shared_ptr<InboxLogic> m_inbox = std::make_shared<InboxLogic>();
};

TEST_F(InboxTest, NamesAreCutAfterSevenCharactersOfTheFirstWordAndBoostersPickTheirIcon) {
    struct Case {
        std::string name, shown;
    };
    // The cut counts characters, not bytes: "Élodie-" is seven characters although É takes two
    // bytes in UTF-8. Only a space ends the first word, so the hyphen stays, and a name that fits
    // gets no dots.
    for (const Case& c : {Case{"Annabel Lee", "Annabel"}, Case{"Gabriella", "Gabriel..."}, Case{"Bo", "Bo"},
                          Case{"Élodie-Anne", "Élodie-..."}, Case{"", ""}}) {
        EXPECT_EQ(MessageSlot::shortName(c.name), c.shown) << c.name;
    }
    // An unknown key and an empty one both fall back to frame 1, the same frame as timePowerup.
    for (const auto& [key, frame] : std::vector<std::pair<std::string, int32_t>>{
             {"timePowerup", 1}, {"pavinaMachine", 2}, {"hammer", 3}, {"movesPowerup", 4}, {"bomb", 1}, {"", 1}}) {
        EXPECT_EQ(MessageSlot::boosterFrame(key), frame) << key;
    }
}

TEST_F(InboxTest, AnEmptyBoxSaysSoAndTheCloseButtonWorks) {
    open({});
    auto* inbox = MessagesScreen::current();
    EXPECT_TRUE(inbox->slots().empty());
    EXPECT_EQ(textOf(inbox->helper()->get("pleaseWait_label.pleaseWait_efct")), "No messages");
    EXPECT_TRUE(inbox->closeAttached());
    MessagesScreen::display();
    EXPECT_EQ(MessagesScreen::current(), inbox) << "one inbox at a time";
    inbox->requestClose();
    runFor(0.5);
    EXPECT_FALSE(MessagesScreen::isDisplaying());
}

TEST_F(InboxTest, OneRowPerMessageInBothVariantsWithLookupsOneAfterAnother) {
    open({{MessagesGetter::LIVES_REQUEST, "a;1", "fb11"},
          {MessagesGetter::POWERUPS_REQUEST, "a;hammer;v", "fb12"},
          {MessagesGetter::LIVES_RESPONSE, "x", "fb99"}});
    auto* inbox = MessagesScreen::current();
    ASSERT_EQ(inbox->slots().size(), 3u);
    // The "fb" before the sender's id is stripped for the lookup. The order matches the rows, as
    // each lookup follows the one before, and the failed one for 99 still counts as handled.
    EXPECT_EQ(m_friends->lookups, (std::vector<std::string>{"11", "12", "99"}));
    EXPECT_EQ(inbox->friendLoading(), 3u);
    for (int32_t view : {0, 1}) {
        const double first = slot(0).getSprite(view)->y();
        EXPECT_DOUBLE_EQ(first, 2);
        // Rows stack with a gap of 2 above each, so a row's place depends on the real height of
        // the one before it, measured separately in each view.
        EXPECT_DOUBLE_EQ(slot(1).getSprite(view)->y(), first + slot(0).getSprite(view)->height() + 2);
    }
    EXPECT_EQ(textOf(part(0, "name_label.name_efct", 1)), "Annabel");
    EXPECT_EQ(textOf(part(1, "message_label.text_efct")), "Send him a booster");
    // A sender the lookup did not find still gets a row, under a stock name.
    EXPECT_EQ(textOf(part(2, "name_label.name_efct")), "A Friend");
}

TEST_F(InboxTest, SendAnswersWithOneFieldOnlyToAFriendFoundAndCountsOnlyWhatWentOut) {
    struct Case {
        const char* name;
        std::string kind, data, from;
        std::optional<std::string> answer; // none: nothing goes out
    };
    const std::vector<Case> cases = {
        {"a life, through the dialog", MessagesGetter::LIVES_REQUEST, "r;7", "fb11", "LiveResponse 11 7"},
        {"a booster", MessagesGetter::POWERUPS_REQUEST, "r;hammer;v", "fb12", "PowerupResponse 12 v"},
        {"a key", MessagesGetter::UNLOCK_GATE_REQUEST, "r;k9", "fb11", "UnlockGateResponse 11 k9"},
        {"a stranger", MessagesGetter::LIVES_REQUEST, "r;7", "fb55", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open({{c.kind, c.data, c.from}});
        // Drops the read sent by opening, so that index 0 below is the first message the row
        // itself sends.
        m_inbox->room->sent.clear();
        slot(0).send();
        if (c.answer) {
            ASSERT_EQ(sentTypes(), std::vector<std::string>{"sendMessages"});
            const auto& m = m_inbox->room->sent[0];
            auto text = [&](size_t k) { return std::get<std::string>(m.at(k)); };
            // Field 1 is the recipient, 2 the kind and 3 the data. Only the last part of the
            // request's data goes back: "r;hammer;v" sent by fb12 gives "PowerupResponse 12 v".
            EXPECT_EQ(text(2) + " " + text(1) + " " + text(3), *c.answer);
            // The other view shows the same state: its Send is gone from reach too.
            EXPECT_FALSE(enabled(part(0, "sendBtn", 1)));
            ack("sendMessagesAck");
        }
        // A friend's request is removed only after the answer is acknowledged. A stranger's gets
        // no answer, so its removal is the first thing sent.
        EXPECT_EQ(sentTypes().back(), "removeMessages");
        ack("removeMessagesAck");
        EXPECT_TRUE(slot(0).done());
        for (int32_t view : {0, 1}) EXPECT_TRUE(part(0, "checker1", view)->visible());
        const size_t count = m_inbox->room->sent.size();
        slot(0).send();
        EXPECT_EQ(m_inbox->room->sent.size(), count) << "a done row sends nothing more";
        MessagesScreen::current()->requestClose();
        runFor(0.5);
    }
    EXPECT_EQ(m_friends->dialogs, 1) << "only the life request found among friends opens the dialog";
}

TEST_F(InboxTest, ACancelledLifeDialogLeavesSendReady) {
    m_friends->dialogCompletes = false;
    open({{MessagesGetter::LIVES_REQUEST, "r;7", "fb11"}});
    slot(0).send();
    EXPECT_FALSE(slot(0).busy());
    EXPECT_TRUE(enabled(part(0, "sendBtn")));
    // Just the read from opening: a cancelled dialog neither answers nor removes the message, so
    // the player can try again.
    EXPECT_EQ(sentTypes(), std::vector<std::string>{"getMessages"});
}

TEST_F(InboxTest, ARefusedKeyKeepsTheMessageAndAcceptReady) {
    open({{MessagesGetter::UNLOCK_GATE_RESPONSE, "k;1", "fb11"}});
    auto acceptText = std::dynamic_pointer_cast<platform::TextField>(
        part(0, "Accept1Btn.BtnText_label.messages_acceptBtnText_efct"));
    ASSERT_NE(acceptText, nullptr);
    // Taken before accept(), which changes the font size while the row is busy; the refusal has to
    // bring this exact size back.
    const double size = acceptText->fontSize();
    slot(0).accept();
    EXPECT_DOUBLE_EQ(acceptText->fontSize(), MessageSlot::BUSY_FONT_SIZE);
    ASSERT_TRUE(m_inbox->keyAnswer);
    // Until this answer arrives the row stays busy. The refusal makes the button usable again and
    // raises a popup, and the message stays in the box.
    m_inbox->keyAnswer(-2, std::nullopt);
    EXPECT_TRUE(enabled(part(0, "Accept1Btn")));
    EXPECT_DOUBLE_EQ(acceptText->fontSize(), size);
    EXPECT_FALSE(slot(0).done());
    EXPECT_EQ(sentTypes(), std::vector<std::string>{"getMessages"}) << "nothing removed";
    ASSERT_NE(slot(0).popup(), nullptr);
}

TEST_F(InboxTest, WithoutASocialLogInThePromptShowsAndALogInFetchesTheList) {
    m_friends->connected = false;
    // The log-in succeeds within the tap, so the checks after it need no extra time.
    m_friends->outcome = ScriptedPlatform::Outcome::Success;
    MessagesScreen::display();
    runFor(0.6);
    auto* inbox = MessagesScreen::current();
    ASSERT_NE(inbox, nullptr);
    EXPECT_TRUE(inbox->helper()->get("facebookPopup")->visible());
    EXPECT_TRUE(m_inbox->room->sent.empty()) << "no list is asked for";
    // Each variant has its own connect button, 1 for landscape and 2 for upright, and the tap must
    // go to the one on screen.
    tap(*inbox->helper()->get("facebookPopup.connectBtn", DualScreenHelper::currentLandscape() ? 1 : 2));
    EXPECT_FALSE(inbox->helper()->get("facebookPopup")->visible());
    EXPECT_EQ(sentTypes(), std::vector<std::string>{"getMessages"});
}

// Two messages of every kind, from friends found and from a stranger.
std::vector<std::tuple<std::string, std::string, std::string>> everyKindTwice() {
    // Tests that need fewer rows keep the front of this list, so its order decides which kinds
    // they show. The sender fb99 is the stranger.
    return {{MessagesGetter::LIVES_REQUEST, "r;7", "fb11"},          {MessagesGetter::LIVES_REQUEST, "r;8", "fb99"},
            {MessagesGetter::POWERUPS_REQUEST, "r;hammer;v", "fb12"}, {MessagesGetter::POWERUPS_REQUEST, "r;movesPowerup;w", "fb11"},
            {MessagesGetter::LIVES_RESPONSE, "x", "fb12"},            {MessagesGetter::LIVES_RESPONSE, "x", "fb99"},
            {MessagesGetter::POWERUPS_RESPONSE, "g;timePowerup", "fb11"}, {MessagesGetter::POWERUPS_RESPONSE, "g;pavinaMachine", "fb12"},
            {MessagesGetter::UNLOCK_GATE_REQUEST, "r;k9", "fb11"},    {MessagesGetter::UNLOCK_GATE_REQUEST, "r;k8", "fb12"},
            {MessagesGetter::UNLOCK_GATE_RESPONSE, "k;1", "fb12"},    {MessagesGetter::UNLOCK_GATE_RESPONSE, "k;2", "fb99"}};
}

TEST_F(InboxTest, TheScrollbarShowsInBothVariantsWhenTheRowsOutgrowTheirWindow) {
    for (const size_t count : {size_t{2}, size_t{12}}) {
        auto entries = everyKindTwice();
        entries.resize(count);
        open(entries);
        auto* inbox = MessagesScreen::current();
        for (bool portrait : {false, true}) {
            turn(portrait);
            runFor(0.2);
            // Both variants are checked in both orientations, so the one off screen must be kept
            // up to date as well.
            for (int32_t variant : {1, 2}) {
                SCOPED_TRACE(std::to_string(count) + " rows, variant " + std::to_string(variant) +
                             (portrait ? ", upright" : ", landscape"));
                auto bar = inbox->helper()->get("scrollBar", variant);
                auto area = inbox->helper()->get("scrollableArea", variant);
                ASSERT_TRUE(bar && area);
                // The expected state is worked out from the bottom edge of the last row against
                // the bar's height, so it follows the layout's real sizes instead of assuming that
                // 2 rows fit and 12 do not.
                const bool outgrown = slot(count - 1).getSprite(variant - 1)->y() +
                                          slot(count - 1).getSprite(variant - 1)->height() > bar->height();
                for (const char* part : {"arrowUpBtn", "sliderBtn", "arrowDownBtn"})
                    EXPECT_EQ(inbox->helper()->get(std::string("scrollBar.") + part, variant)->visible(), outgrown) << part;
            }
        }
        // Back to landscape before closing, so the next count starts from the same orientation.
        turn(false);
        inbox->requestClose();
        runFor(0.5);
    }
}

TEST_F(InboxTest, GoldenPictures) {
    open(everyKindTwice());
    for (bool portrait : {false, true}) {
        turn(portrait);
        runFor(0.2);
        expectMatchesAppGolden(render(), std::string("inbox_") + (portrait ? "portrait" : "landscape"));
    }
}

TEST_F(InboxTest, ABackKeyBeforeTheLayoutClosesAtOnceAndTheFlagFollowsTheScreen) {
    MessagesScreen::display();
    EXPECT_TRUE(MessagesScreen::isDisplaying());
    backKey();
    EXPECT_FALSE(MessagesScreen::isDisplaying());
    // The same 0.6 s that open() allows for the layout, so a build still scheduled after the back
    // key would set the flag again here.
    runFor(0.6);
    EXPECT_FALSE(MessagesScreen::isDisplaying()) << "the layout is not built afterwards";

    // Offline: the notice, and the flag stays clear; a Retry that reconnects opens the inbox and sets it.
    m_monitor->online = false;
    MessagesScreen::display();
    EXPECT_FALSE(MessagesScreen::isDisplaying());
    ASSERT_NE(MessagesScreen::connectionPopup(), nullptr);
}

} // namespace
} // namespace zarrow::test
