/*
 * Runs the friend picker against a scripted network that hands over its friend list at once or
 * when the test chooses. The fixture opens the picker through its static display call, gathers the
 * answers in m_results and finds cells and buttons through the picker now on screen. A second
 * picker cannot open while one is up, so tests that need several close the first and let time run.
 * What is checked is how rows are built and taken down, how drags, taps and searches treat the
 * selection, and what the opener is told at the end.
 */
#include "ScreensFixture.h"

#include "platform/display/TextField.h"
#include "platform/display/TextInput.h"
#include "ui/DualScreenHelper.h"
#include "ui/FriendSlot.h"
#include "ui/FriendsSelectorScreen.h"
#include "ui/FriendsSlot.h"
#include "ui/ScrollEvent.h"
#include "ui/Scrollbar.h"
#include "BasicController.h"

namespace zarrow::test {
namespace {

using Ids = FriendsSelectorScreen::Ids;

// A social network whose friend list the test holds back or hands over at once, and whose request dialog it answers.
class FriendsNetwork : public ScriptedPlatform {
public:
    std::vector<FriendVO> friends;
    bool answerFriends = true;
    // Filled only while answerFriends is false. A test calls it later to deliver the list late,
    // even after the picker has closed.
    FriendsCallback pending;
    int friendAsks = 0;
    // True ends the request dialog as completed, without naming recipients; false ends it as
    // cancelled.
    bool dialogCompletes = true;
    std::vector<std::pair<std::optional<Ids>, std::optional<Ids>>> dialogs; // suggested ids, filters
    void getFriends(FriendsCallback callback) override {
        ++friendAsks;
        if (answerFriends) callback(friends);
        else pending = std::move(callback);
    }
    void performRequest(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::optional<Ids>&, const std::optional<Ids>& suggested, const std::optional<Ids>& filters,
                        RecipientsCallback onComplete, Callback onCancel) override {
        // Recorded before the answer is given, because the answer may close the picker that asked.
        dialogs.emplace_back(suggested, filters);
        if (dialogCompletes) onComplete(std::nullopt);
        else if (onCancel) onCancel();
    }
};

// Ids count up from 100, so three friends are "100", "101" and "102", named "Friend 0" to "Friend
// 2". The last two fields stay empty, which leaves the friends without a picture to load.
std::vector<FriendVO> someFriends(size_t n, const std::string& prefix = "Friend") {
    std::vector<FriendVO> out;
    for (size_t i = 0; i < n; ++i) out.emplace_back(std::to_string(100 + i), prefix + " " + std::to_string(i), "", "");
    return out;
}

class FriendsSelectorTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The picker gets its friends from this facade, so it has to be in place before a picker
        // opens.
        m_screensLogic->platformFacade = m_network;
        m_network->connected = true;
        m_monitor->online = true;
    }
    // Opens the picker and waits until its list stands.
    FriendsSelectorScreen& open(int32_t mode, size_t friends, std::optional<Ids> include = std::nullopt,
                                std::optional<platform::ObjectValue> data = std::nullopt) {
        // Replaces whatever list the network held. Tests that need particular names fill the list
        // themselves and call openWith().
        m_network->friends = someFriends(friends);
        return openWith(mode, include, data);
    }
    FriendsSelectorScreen& openWith(int32_t mode, std::optional<Ids> include = std::nullopt,
                                    std::optional<platform::ObjectValue> data = std::nullopt) {
        FriendsSelectorScreen::display(
            false, [this](const Ids& ids) { m_results.push_back(ids); }, mode, std::nullopt, std::move(include),
            std::move(data));
        runFor(1);
        EXPECT_NE(FriendsSelectorScreen::current(), nullptr);
        // The reference holds until the picker has closed; after that current() is null, and the
        // next picker needs a new reference.
        return *FriendsSelectorScreen::current();
    }
    FriendsSelectorScreen& picker() { return *FriendsSelectorScreen::current(); }
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) { return picker().helper()->get(path); }
    // Counts the rows whose cells exist now. In a long list this is far less than rows().size(),
    // because rows out of view stay unbuilt.
    size_t builtRows() {
        size_t n = 0;
        for (const auto& row : picker().rows()) n += row->built() ? 1 : 0;
        return n;
    }
    // The middle of the cell of a friend on the stage, from its row's place in the list.
    FriendSlot* cell(const std::string& id) {
        for (const auto& row : picker().rows()) {
            for (const auto& c : row->slots()) {
                if (c->friendVO().id == id) return c.get();
            }
        }
        return nullptr;
    }
    // One finger goes down in the middle of the cell, moves by dy and lifts there. A dy of 0 is a
    // plain tap, and a negative dy drags upwards, which scrolls down the list.
    void press(const FriendSlot& c, double dy) {
        const auto b = c.ui()->getBounds(nullptr);
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        m_native->touch(0, platform::TouchPhase::Began, x, y);
        m_native->touch(0, platform::TouchPhase::Moved, x, y + dy);
        m_native->touch(0, platform::TouchPhase::Ended, x, y + dy);
    }
    void search(const std::string& text) {
        // Sets the text and calls the enter handler directly, so neither focus nor the keyboard
        // plays a part.
        picker().searchField()->setText(text);
        picker().onTextFieldEnter();
    }

    std::shared_ptr<FriendsNetwork> m_network = std::make_shared<FriendsNetwork>();
    std::vector<Ids> m_results;
};

TEST_F(FriendsSelectorTest, AHundredRowsAreBuiltAndTickedAHundredAndOneOnlyInViewAndUnticked) {
    struct Case {
        size_t friends;
        bool virtualised;
    };
    for (const Case& c : {Case{200, false}, Case{201, true}, Case{3, false}}) {
        SCOPED_TRACE(c.friends);
        auto& p = open(FriendsSelectorScreen::MODE_INVITE_FRIENDS, c.friends);
        // Two friends share a row, rounded up: 200 friends give 100 rows, 201 give 101 and 3 give
        // 2. The picker changes its way of building between the first two.
        const size_t rows = (c.friends + 1) / 2;
        ASSERT_EQ(p.rows().size(), rows);
        EXPECT_EQ(p.virtualised(), c.virtualised);
        EXPECT_DOUBLE_EQ(p.rectSize().y, 57.95 * static_cast<double>(rows));
        // The first row stands at -4 and the others follow 57.95 apart. With 3 friends the list is
        // 115.9 high and its last row stands at 53.95.
        EXPECT_DOUBLE_EQ(p.rows().back()->y(), -4 + 57.95 * static_cast<double>(rows - 1));
        // A short list opens with everybody ticked. A long one opens with nobody ticked and with
        // the select-all mark hidden.
        EXPECT_EQ(p.selection().size(), c.virtualised ? 0u : c.friends);
        EXPECT_EQ(part("selectAllBtn")->alpha(), c.virtualised ? 0 : 1);
        if (c.virtualised) {
            // A 330 pixel window over rows 58 pixels apart.
            EXPECT_GE(builtRows(), 5u);
            EXPECT_LE(builtRows(), 7u);
        } else {
            EXPECT_EQ(builtRows(), rows);
        }
        if (c.friends == 3) {
            ASSERT_EQ(p.rows().back()->slots().size(), 1u);
            EXPECT_FALSE(ClipParser::getChildByPath(*p.rows().back()->getSprite(), "slot2")->visible())
                << "the cell part without a friend stays hidden";
        }
        p.onCloseBtn();
        runFor(0.5);
        EXPECT_FALSE(FriendsSelectorScreen::isDisplaying());
    }
    // The results are not cleared between the cases, so this counts one answer for each of the
    // three closes.
    EXPECT_EQ(m_results.size(), 3u);
}

TEST_F(FriendsSelectorTest, ARowIsInViewWhenAnEdgeLiesStrictlyInsideTheWindow) {
    struct Case {
        double y, offset, window;
        bool inView;
    };
    const double h = FriendsSlot::HEIGHT;
    // On screen the row's top is y + offset and its bottom lies HEIGHT further down. With 500 and
    // -400 the top is at 100, inside 0 to 330; with -10 and -400 it is at -410 and the whole row
    // lies above the window.
    for (const Case& c : {Case{0, 0, 330, true},       // top on the window's top: in through its bottom
                          Case{0, 0, h - 1, false},     // ... and not when the bottom is outside too
                          Case{-h, 0, 330, false},      // bottom on the top edge
                          Case{330, 0, 330, false},     // top on the bottom edge
                          Case{329, 0, 330, true},
                          Case{500, -400, 330, true},   // scrolled down
                          Case{-10, -400, 330, false}}) {
        // A new row for each case, so nothing built for the case before can sway the answer.
        FriendsSlot row(FriendsSlot::MODE_NORMAL, {}, nullptr, std::make_shared<Ids>());
        row.setPosition(0, c.y);
        EXPECT_EQ(row.manageInstance(c.offset, c.window), c.inView) << c.y << " " << c.offset << " " << c.window;
        EXPECT_FALSE(row.managePhoto(c.offset, c.window)) << "a row not built loads nothing";
    }
}

TEST_F(FriendsSelectorTest, TheResultIsCutToFiftyInTickingOrderExceptBoostersWhichGetTheirPrefix) {
    Ids ticked;
    // Ticked from 59 down to 0, so a result sorted by id, or cut from the wrong end, would not
    // match.
    for (int i = 59; i >= 0; --i) ticked.push_back(std::to_string(i));
    for (int32_t mode : {FriendsSelectorScreen::MODE_INVITE_FRIENDS, FriendsSelectorScreen::MODE_ASK_FOR_KEYS,
                         FriendsSelectorScreen::MODE_SEND_LIFES}) {
        // The first fifty ticked are 59 down to 10; the ten ticked last are dropped.
        EXPECT_EQ(FriendsSelectorScreen::result(mode, ticked), Ids(ticked.begin(), ticked.begin() + 50)) << mode;
    }
    const Ids boosters = FriendsSelectorScreen::result(FriendsSelectorScreen::MODE_SEND_BOOSTERS, ticked);
    ASSERT_EQ(boosters.size(), 60u);
    EXPECT_EQ(boosters.front(), "fb59");
    EXPECT_EQ(boosters.back(), "fb0");
    EXPECT_TRUE(FriendsSelectorScreen::result(FriendsSelectorScreen::MODE_INVITE_FRIENDS, {}).empty());
}

TEST_F(FriendsSelectorTest, AFivePixelDragIsATapAndSixPixelsScrollWithoutTicking) {
    auto& p = open(FriendsSelectorScreen::MODE_INVITE_FRIENDS, 40);
    ASSERT_EQ(p.selection().size(), 40u);
    FriendSlot* first = cell("100");
    ASSERT_NE(first, nullptr);
    press(*first, 5);
    // All 40 friends start ticked, so a tap takes the tick away and removes the id from the
    // selection.
    EXPECT_FALSE(first->greenChecker());
    EXPECT_EQ(std::count(p.selection().begin(), p.selection().end(), "100"), 0);
    EXPECT_DOUBLE_EQ(p.scrollbar()->scroll(), 0);
    press(*first, -5);
    EXPECT_TRUE(first->greenChecker()) << "a second tap ticks again";
    EXPECT_EQ(p.selection().back(), "100") << "ticked last, so last in order";

    press(*first, -6);
    EXPECT_TRUE(first->greenChecker()) << "a drag does not tick";
    // The scroll value is a share of the list's height: 40 friends make 20 rows, 1159 high, so six
    // pixels come to about 0.0052.
    EXPECT_NEAR(p.scrollbar()->scroll(), 6 / p.rectSize().y, 1e-9);
}

TEST_F(FriendsSelectorTest, SearchKeepsTheSelectionAndAnEmptyMatchLeavesOneEmptyRow) {
    m_network->friends = {FriendVO("1", "Ann Lee", "", ""), FriendVO("2", "Bob Stone", "", ""),
                          FriendVO("3", "Carla Annet", "", ""), FriendVO("4", "Dan", "", "")};
    auto& p = openWith(FriendsSelectorScreen::MODE_INVITE_FRIENDS);
    ASSERT_EQ(p.selection().size(), 4u);
    p.onSelectAll(); // the mark was shown: everything unticked
    EXPECT_TRUE(p.selection().empty());
    // Ticking through the cell also enters the id in the picker's selection, which the searches
    // below must leave alone.
    cell("2")->setGreenChecker(true);

    struct Case {
        std::string text;
        std::vector<std::vector<std::string>> rows; // ids per row
    };
    // The search ignores case and matches inside a name, so "ANN" finds Ann Lee and Carla Annet. A
    // search makes one row more than its full pairs: two matches give a full row and an empty one,
    // one match gives one row, and none gives a single empty row. Empty text brings back the plain
    // list without an extra row.
    for (const Case& c : {Case{"ANN", {{"1", "3"}, {}}}, Case{"zzz", {{}}}, Case{"", {{"1", "2"}, {"3", "4"}}},
                          Case{"dan", {{"4"}}}}) {
        search(c.text);
        std::vector<std::vector<std::string>> rows;
        for (const auto& row : p.rows()) {
            rows.emplace_back();
            for (const auto& f : row->friends()) rows.back().push_back(f.id);
        }
        EXPECT_EQ(rows, c.rows) << c.text;
        EXPECT_EQ(part("selectAllBtn")->alpha(), 0) << "hidden by every search";
        EXPECT_EQ(p.selection(), Ids{"2"}) << c.text;
    }
    search("");
    EXPECT_TRUE(cell("2")->greenChecker()) << "the rebuilt list shows the selection";
    EXPECT_FALSE(cell("1")->greenChecker());
    search("bob");
    p.onSendBtn();
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_results[0], Ids{"2"});
}

TEST_F(FriendsSelectorTest, TheOpenerHearsOnceWhateverEndsThePicker) {
    struct Case {
        const char* name;
        // Ends the picker by two actions with no time between them, so the second reaches a picker
        // that is already closing.
        std::function<void(FriendsSelectorScreen&)> end;
        Ids answer;
    };
    // Both friends are ticked from the start, so sending answers with both ids, while closing and
    // the back key answer with an empty list. Whichever action comes first decides.
    const std::vector<Case> cases = {
        {"send twice", [](FriendsSelectorScreen& p) { p.onSendBtn(); p.onSendBtn(); }, {"100", "101"}},
        {"send then close", [](FriendsSelectorScreen& p) { p.onSendBtn(); p.onCloseBtn(); }, {"100", "101"}},
        {"close then send", [](FriendsSelectorScreen& p) { p.onCloseBtn(); p.onSendBtn(); }, {}},
        {"back key then close", [this](FriendsSelectorScreen& p) { backKey(); p.onCloseBtn(); }, {}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the size check below sees the answers of one picker alone.
        m_results.clear();
        auto& p = open(FriendsSelectorScreen::MODE_INVITE_FRIENDS, 2);
        c.end(p);
        runFor(0.5);
        ASSERT_EQ(m_results.size(), 1u) << c.name;
        EXPECT_EQ(m_results[0], c.answer) << c.name;
        EXPECT_FALSE(FriendsSelectorScreen::isDisplaying()) << c.name;
        EXPECT_EQ(FriendsSelectorScreen::current(), nullptr) << c.name;
    }
}

TEST_F(FriendsSelectorTest, AFriendListAfterTheCloseCallsNothingAndBuildsNothing) {
    m_network->answerFriends = false;
    FriendsSelectorScreen::display(false, [this](const Ids& ids) { m_results.push_back(ids); },
                                   FriendsSelectorScreen::MODE_SEND_BOOSTERS);
    runFor(1);
    // The callback is held by the network, so the picker is up but still waiting for its friends.
    ASSERT_TRUE(m_network->pending);
    FriendsSelectorScreen::display(false, [this](const Ids&) { m_results.push_back({"second"}); },
                                   FriendsSelectorScreen::MODE_INVITE_FRIENDS);
    EXPECT_EQ(FriendsSelectorScreen::current()->mode(), FriendsSelectorScreen::MODE_SEND_BOOSTERS)
        << "a second request opens nothing";
    backKey();
    runFor(0.5);
    // One empty answer from the first opener. Had the second request been taken, its callback
    // would have added "second".
    ASSERT_EQ(m_results, std::vector<Ids>{Ids{}});
    EXPECT_FALSE(FriendsSelectorScreen::isDisplaying());
    // Counted after the close, so anything the late list puts on the stage would change the
    // number.
    const size_t children = m_root->numChildren();
    m_network->pending(someFriends(4));
    runFor(1);
    EXPECT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_root->numChildren(), children);
}

TEST_F(FriendsSelectorTest, ShortOrMalformedFriendDataGivesDefaultsAndTheIncludeListFilters) {
    m_network->friends = {FriendVO("11", "", "", ""), FriendVO("12", "Bo", "", ""), FriendVO("13", "Cy", "", ""),
                          FriendVO("14", "Di", "", "")};
    // The first three entries name no friend: a number, an id that is not text and an id too short
    // for its prefix. Ids here carry "fb" before the friend's own id, and days given as the text
    // "3" count as a number. Of the two records for "fb12" the first decides, so friend 12 gets no
    // line although the second is complete.
    const auto data = platform::ObjectValue::parse(R"([
        7, {"id": 12}, {"id": "f"}, {"id": "fb11", "stuckedLevel": 42, "daysStucked": "3"},
        {"id": "fb12", "stuckedLevel": 7}, {"id": "fb12", "stuckedLevel": 99, "daysStucked": 1}])");
    // The include list names 99, whom the network does not know, and leaves out 14, whom it does.
    // Neither gets a cell.
    auto& p = openWith(FriendsSelectorScreen::MODE_SEND_BOOSTERS, Ids{"11", "12", "13", "99"}, data);
    ASSERT_EQ(p.friends().size(), 3u) << "only friends of the include list, in the network's order";
    struct Case {
        std::string id, name, stuck;
    };
    // A stuck record without its days, or none, leaves the line empty: no placeholder reaches the player.
    for (const Case& c : {Case{"11", "A Friend", "Level 42 for 3 days."}, Case{"12", "Bo", ""}, Case{"13", "Cy", ""}}) {
        FriendSlot* slot = cell(c.id);
        ASSERT_NE(slot, nullptr) << c.id;
        EXPECT_EQ(textOf(ClipParser::getChildByPath(*slot->ui(), "playerName_Label.text_efct")), c.name);
        EXPECT_EQ(textOf(ClipParser::getChildByPath(*slot->ui(), "levelForText_Label.text_efct")), c.stuck);
        EXPECT_FALSE(slot->loadPhoto()) << "no picture address: nothing to load";
    }
    p.onSendBtn();
    runFor(0.5);
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_results[0], (Ids{"fb11", "fb12", "fb13"}));

    m_results.clear();
    m_network->friends.clear();
    // An include list that is present but empty differs from none at all; here the network has no
    // friends either, so no row is made.
    auto& keys = openWith(FriendsSelectorScreen::MODE_ASK_FOR_KEYS, Ids{});
    EXPECT_TRUE(keys.rows().empty());
    EXPECT_DOUBLE_EQ(keys.rectSize().y, 4);
    EXPECT_FALSE(enabled(part("askKeyBtn"))) << "nobody to ask";
    keys.onCloseBtn();
    runFor(0.5);
    auto& invite = open(FriendsSelectorScreen::MODE_INVITE_FRIENDS, 0);
    invite.onSendBtn();
    runFor(0.5);
    // One empty answer comes from closing the key picker and one from sending with nobody to
    // invite: the opener is told in both cases.
    EXPECT_EQ(m_results, (std::vector<Ids>{Ids{}, Ids{}}));
}

TEST_F(FriendsSelectorTest, InASpilledListSelectAllTicksTheRowsInViewAndLaterRowsShowTheSelection) {
    auto& p = open(FriendsSelectorScreen::MODE_INVITE_FRIENDS, 400);
    ASSERT_TRUE(p.virtualised());
    p.onSelectAll();
    const size_t inView = builtRows();
    // Select-all reaches only the friends whose rows are built, two to a row, and not all 400.
    EXPECT_EQ(p.selection().size(), inView * 2);
    EXPECT_EQ(p.selection().front(), "100");
    // Down the list and back: the rows are built anew from the selection.
    FriendSlot* lower = cell("108");
    ASSERT_NE(lower, nullptr);
    // Friend 108 is in the fifth row, whose top is at -4 + 4 * 57.95 = 227.8 and so inside the
    // window. Dragging up by 400 moves the list almost seven rows, past the ones that were ticked.
    press(*lower, -400);
    EXPECT_EQ(cell("100"), nullptr) << "the first row is out of view and taken down";
    for (const auto& row : p.rows()) {
        for (const auto& c : row->slots()) EXPECT_FALSE(c->greenChecker()) << c->friendVO().id;
    }
    p.scrollbar()->setScroll(0);
    // The scroll was set in code and not by a finger, so the test sends the stop event itself
    // before it looks for the first row again.
    ScrollEvent stopped(ScrollEvent::SCROLL_STOPPED);
    BasicController::getInstance().dispatchEvent(stopped);
    ASSERT_NE(cell("100"), nullptr);
    EXPECT_TRUE(cell("100")->greenChecker());
    EXPECT_EQ(p.selection().size(), inView * 2) << "nothing changed by scrolling";
}

TEST_F(FriendsSelectorTest, TheInviteButtonOffersTheFriendsAndAnEndedDialogClosesWithNothing) {
    auto& p = open(FriendsSelectorScreen::MODE_ASK_FOR_KEYS, 3);
    m_network->dialogCompletes = false;
    tap(*part("InviteBtn"));
    EXPECT_TRUE(m_results.empty()) << "a cancelled dialog leaves the picker open";
    ASSERT_EQ(m_network->dialogs.size(), 1u);
    // All three friends are suggested to the dialog, whatever is ticked in the picker, and the
    // filter is passed beside them.
    EXPECT_EQ(m_network->dialogs[0].first, (Ids{"100", "101", "102"}));
    EXPECT_EQ(m_network->dialogs[0].second, Ids{"app_non_users"});
    m_network->dialogCompletes = true;
    // The completed dialog ends the picker with an empty list: the friends invited there are not
    // the answer to the request for keys.
    tap(*part("InviteBtn"));
    EXPECT_EQ(m_results, std::vector<Ids>{Ids{}});
    runFor(0.5);
    EXPECT_FALSE(FriendsSelectorScreen::isDisplaying());
    (void)p;
}

TEST_F(FriendsSelectorTest, OfflineTheNoticeRetriesIntoThePickerAndCancelAnswersNothing) {
    m_screensLogic->online = false;
    FriendsSelectorScreen::display(false, [this](const Ids& ids) { m_results.push_back(ids); },
                                   FriendsSelectorScreen::MODE_ASK_FOR_KEYS, std::nullopt, Ids{"100"});
    // Offline, the display call opens the notice instead and keeps the request for the retry.
    EXPECT_FALSE(FriendsSelectorScreen::isDisplaying());
    ASSERT_NE(FriendsSelectorScreen::disconnectPopup(), nullptr);
    // Lets the retry go through while the online flag stays false, so it is the retry's success
    // that opens the picker.
    m_screensLogic->syncSucceeds = true;
    m_network->friends = someFriends(3);
    runFor(0.6);
    tap(*FriendsSelectorScreen::disconnectPopup()->retryBtn());
    // Longer than the one second openWith() waits, since the retry has to finish before the picker
    // can load.
    runFor(1.5);
    ASSERT_NE(FriendsSelectorScreen::current(), nullptr);
    // Of friends 100 to 102 the include list lets only 100 through, which shows that the retry
    // used the arguments of the first call.
    EXPECT_EQ(FriendsSelectorScreen::current()->friends().size(), 1u) << "the stored request's include list";
    FriendsSelectorScreen::current()->onSendBtn();
    runFor(0.5);
    EXPECT_EQ(m_results, std::vector<Ids>{Ids{"100"}});
}

TEST_F(FriendsSelectorTest, RowTextsShowWholeClearOfTheTickAndTheFirstRowStandsInsideTheList) {
    m_network->friends = {FriendVO("1", "Bartholomew", "", ""), FriendVO("2", "Annabel Lee", "", ""),
                          FriendVO("3", "Eli", "", "")};
    // A four-digit level and a three-digit day count make a long line, the hard case for a field
    // of fixed width.
    const auto data = platform::ObjectValue::parse(R"([{"id": "fb1", "stuckedLevel": 1234, "daysStucked": 365}])");
    // Every line a field breaks its text into is drawn: the field shows as much as one far taller would.
    auto whole = [](const platform::TextField& field) {
        // Same text, font and width in a box 1000 high, where no line is cut off. Half a pixel of
        // difference is allowed.
        platform::TextField tall(field.boxWidth(), 1000, field.text(), field.fontName(), field.fontSize(), 0,
                                 field.bold());
        return field.textBounds().height >= tall.textBounds().height - 0.5;
    };
    for (int32_t mode : {FriendsSelectorScreen::MODE_INVITE_FRIENDS, FriendsSelectorScreen::MODE_SEND_BOOSTERS}) {
        auto& p = openWith(mode, std::nullopt, data);
        const auto& first = *p.rows().front()->slots().front();
        // Measured in the list's own coordinates. The row itself stands at -4, so its cell has to
        // begin at least four pixels further down.
        EXPECT_GE(first.ui()->getBounds(p.rows().front()->getSprite()->parent()).y, 0) << mode;
        for (const auto& row : p.rows()) {
            for (const auto& c : row->slots()) {
                auto* cellUi = c->ui().get();
                const auto tick = ClipParser::getChildByPath(*cellUi, "greenChecker")->getBounds(cellUi);
                std::vector<std::string> texts = {"playerName_Label.text_efct"};
                // The line about the level is checked in booster mode alone; in invite mode just
                // the name is tested.
                if (mode == FriendsSelectorScreen::MODE_SEND_BOOSTERS) texts.push_back("levelForText_Label.text_efct");
                for (const auto& path : texts) {
                    auto field = std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*cellUi, path));
                    ASSERT_NE(field, nullptr) << path;
                    const auto box = field->getBounds(cellUi);
                    // Two boxes are clear of each other when one ends before the other begins,
                    // sideways or up and down. Sharing an edge still counts as clear.
                    const bool clear = box.x + box.width <= tick.x || tick.x + tick.width <= box.x ||
                                       box.y + box.height <= tick.y || tick.y + tick.height <= box.y;
                    EXPECT_TRUE(clear) << mode << " " << c->friendVO().name << " " << path;
                    EXPECT_TRUE(whole(*field)) << mode << " " << field->text();
                }
            }
        }
        p.onCloseBtn();
        runFor(0.5);
    }
}

TEST_F(FriendsSelectorTest, GoldenPicturesOfThePickerInBothOrientations) {
    // Friend 3 has no name, so the pictures also cover the default name, and two of the five
    // friends have a line about their level.
    m_network->friends = {FriendVO("1", "Annabel Lee", "", ""), FriendVO("2", "Bartholomew", "", ""),
                          FriendVO("3", "", "", ""), FriendVO("4", "Dora", "", ""), FriendVO("5", "Eli", "", "")};
    const auto data = platform::ObjectValue::parse(
        R"([{"id": "fb1", "stuckedLevel": 12, "daysStucked": 3}, {"id": "fb2", "stuckedLevel": 40, "daysStucked": 9}])");
    for (bool portrait : {false, true}) {
        // The stage is turned before the picker opens, so each picture shows a picker built for
        // that orientation and not one turned while open.
        turn(portrait);
        runFor(0.2);
        auto& p = openWith(FriendsSelectorScreen::MODE_SEND_BOOSTERS, std::nullopt, data);
        // The friends start ticked, so this tap unticks friend 4 and the picture shows both states
        // of the mark.
        press(*cell("4"), 0);
        runFor(0.5);
        expectMatchesAppGolden(render(), std::string("friend_picker_") + (portrait ? "portrait" : "landscape"));
        p.onCloseBtn();
        runFor(0.5);
    }
}

} // namespace
} // namespace zarrow::test
