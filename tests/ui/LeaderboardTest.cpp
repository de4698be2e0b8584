/*
 * Tests the leaderboard widget and the store behind it with scripted answers. The widget is built
 * on the parts of a holding screen that has a landscape and a portrait variant. When the player is
 * connected it asks for a ranking, and the test answers through lastRanking with the list and the
 * player's place, counted from 0, or -1 for absent. Rows, scroll position and photos follow from
 * that answer, the gift hearts from a second one. The saver tests work on lists stored per book
 * and level, where a request goes out when no usable list is stored.
 */
#include "UiFixture.h"
#include "WidgetLayout.h"

#include "logic/LeaderboardSaver.h"
#include "platform/device/KeyValueStore.h"
#include "platform/display/TextField.h"
#include "ui/DualScreenHelper.h"
#include "ui/Leaderboard.h"
#include "ui/LeaderboardEntry.h"
#include "ui/MessagePopup.h"
#include "ui/Scrollbar.h"
#include "uiparser/FrameButton.h"
#include "uiparser/ScrollableComponent.h"

#include <limits>
#include <optional>

namespace zarrow::test {
namespace {

// A screen holding the widget's parts in both variants: rows of 400 x 60 stacked down a window of 400 x 240 beside a
// bar as long in landscape; rows side by side in a window of 400 x 60 over a turned bar in portrait.
std::string holderJson() {
    auto row = [] {
        return R"({"name":"leaderboard1",)" + at(0, 0) + R"(,"clips":[{"name":"row",)" + at(0, 0) + "}," +
               R"({"name":"order_label",)" + at(0, 10) + R"(,"clips":[)" + textJson("text", 0, 0, 50, 40, "9") + "]}," +
               R"({"name":"photoHolder",)" + at(55, 5) + R"(,"clips":[{"name":"photo",)" + at(0, 0) + "}]}," +
               R"({"name":"name_label",)" + at(110, 10) + R"(,"clips":[)" + textJson("text", 0, 0, 140, 40, "Name") + "]}," +
               R"({"name":"points_label",)" + at(230, 10) + R"(,"clips":[)" + textJson("text", 0, 0, 140, 40, "0") + "]}," +
               R"({"name":"heart",)" + at(365, 15) + "}," + R"({"name":"checker",)" + at(365, 15) + "}]}";
    };
    // The third and fourth numbers of at() are scales on graphics of 8 by 8: the window's 50 x 30
    // gives 400 x 240, 50 x 7.5 gives 400 x 60, and the panel's 142 x 80 covers the landscape
    // stage of 1136 x 640.
    auto variant = [&](const std::string& name, bool portrait) {
        return R"({"name":")" + name + R"(",)" + at(0, 0) + R"(,"clips":[{"name":"panel",)" + (portrait ? at(0, 0, 80, 142) : at(0, 0, 142, 80)) + "}," +
               row() + R"(,{"name":"scrollableArea",)" + at(20, 100) + R"(,"clips":[{"name":"window",)" +
               (portrait ? at(0, 0, 50, 7.5) : at(0, 0, 50, 30)) + "}]}," +
               (portrait ? scrollBarJson("scrollBar", 20, 220, -90, 400) : scrollBarJson("scrollBar", 440, 100, 0, 240)) + "," +
               textJson("pleaseWait_label", 20, 100, 400, 40, "Please wait") + "," +
               textJson("noFriends_label", 20, 100, 400, 40, "No friends yet") + "," +
               R"({"name":"facebookConnect",)" + at(100, 400) + R"(,"clips":[)" + buttonJson("connectBtn", "button", 0, 0) + "]}]}";
    };
    return R"({"name":"pregame",)" + at(0, 0) + R"(,"clips":[)" + variant("landscape", false) + "," +
           variant("portrait", true) + "]}";
}

// The first argument is the photo, left empty, so rows made from this have no picture to load.
FriendSummaryVO friendOf(const std::string& id, const std::string& name, int32_t score) {
    return FriendSummaryVO("", name, score, 3, id);
}

class LeaderboardTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        m_atlas = widgetAtlas();
        freshLayout();
    }
    // The holding screen's layout as it is before any widget touched it.
    void freshLayout() {
        // Widgets hide and fill the parts they are given, so the layout is parsed anew rather than
        // reused, and the old one leaves the stage first. The helper is replaced along with the
        // tree, so a board made with the former helper should not be used after this.
        if (m_layout) m_layout->removeFromParent();
        m_node = platform::ObjectValue::parse(holderJson());
        m_layout = std::static_pointer_cast<platform::Container>(ClipParser::parseFromObject(m_node, m_atlas.get()));
        Zarrow::i().uiHolder()->addChild(m_layout);
        m_helper = std::make_unique<DualScreenHelper>(m_layout, true);
    }
    // Network and social login are separate conditions; with both, the widget asks for the ranking
    // as soon as it is made.
    void connect() {
        m_monitor->online = true;
        m_logic->platformFacade->connected = true;
    }
    std::unique_ptr<Leaderboard> make() { return std::make_unique<Leaderboard>(3, *m_helper, m_node, m_atlas); }
    // False also for a part that does not exist. It looks at the part's own flag and not at its
    // parents', so a part of a hidden variant can count as shown.
    bool shown(const char* path, int32_t variant = 1) {
        auto part = m_helper->get(path, variant);
        return part && part->visible();
    }
    static std::vector<FriendSummaryVO> five() {
        return {friendOf("1", "Ann Marie", 9000), friendOf("2", "Bartholomewsky", 1234567), friendOf("me", "Me", 500),
                friendOf("", "Nobody", 400), friendOf("5", "Eve", 0)};
    }
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    platform::ObjectValue m_node;
    std::shared_ptr<platform::Container> m_layout;
    std::unique_ptr<DualScreenHelper> m_helper;
};

TEST_F(LeaderboardTest, RowsShowRankFirstNameAndGroupedScore) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // The first word, cut to 10 characters and not bytes: Élodie-Fra keeps 10 characters although
    // its É takes two bytes in UTF-8.
    for (const Case& c : {Case{"Ann Marie Smith", "Ann"}, Case{"Bartholomewsky", "Bartholome"}, Case{"Jo", "Jo"},
                          Case{"Élodie-Françoise", "Élodie-Fra"}}) {
        EXPECT_EQ(LeaderboardEntry::shortName(c.name), c.shown);
    }
    // The smallest int64_t has no positive counterpart in the type, so grouping must not rely on
    // negating the number.
    for (auto [score, text] : std::vector<std::pair<int64_t, std::string>>{
             {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1000, "-1,000"},
             {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(LeaderboardEntry::groupedScore(score), text);
    }
    connect();
    auto board = make();
    ASSERT_EQ(m_logic->leaderboardAsks.size(), 1u);
    EXPECT_TRUE(shown("pleaseWait_label"));
    m_logic->lastRanking(five(), 2);
    EXPECT_FALSE(shown("pleaseWait_label"));
    EXPECT_TRUE(board->scrollbar(1)->slider()->visible()) << "five rows are taller than the window's bar";
    ASSERT_EQ(board->rows(1).size(), 4u) << "an entry without an id gets no row";
    const auto& second = *board->rows(1)[1];
    EXPECT_EQ(second.rankField()->text(), "2");
    EXPECT_EQ(second.nameField()->text(), "Bartholome");
    EXPECT_EQ(second.scoreField()->text(), "1,234,567");
    // Place 4 counted from 0 gives rank 5 although this is the fourth row, since the entry without
    // an id still takes up rank 4.
    EXPECT_EQ(board->rows(1)[3]->rankField()->text(), "5") << "ranks keep the list's places";
    EXPECT_DOUBLE_EQ(board->rows(1)[1]->y(), 60);
    EXPECT_DOUBLE_EQ(board->rows(2)[1]->x(), 400) << "portrait rows go sideways";
    // The player's place over the length of the list, the entry without a row included: 2 / 5, not
    // 2 / 4.
    EXPECT_DOUBLE_EQ(board->scrollbar(1)->scroll(), 2.0 / 5);
    EXPECT_EQ(m_logic->giftQuery, (std::vector<std::string>{"fb1", "fb2", "fbme", "fb5"}));
    expectMatchesAppGolden(render(), "leaderboard_landscape");
    // The holding screen follows the turn with its helper and the widget.
    turn(true);
    // turn() takes true for portrait, while these two take true for landscape, so the same turn is
    // passed on as false.
    m_helper->setOrientation(false);
    board->onOrientationChange(false);
    EXPECT_TRUE(board->scrollbar(2)->slider()->visible()) << "five rows side by side are wider than the bar";
    expectMatchesAppGolden(render(), "leaderboard_portrait");
}

TEST_F(LeaderboardTest, ALaterAnswerKeepsTheRowsAndOnlyScrolls) {
    connect();
    auto board = make();
    m_logic->lastRanking(five(), 2);
    const auto* firstRow = board->rows(1)[0].get();
    m_logic->lastRanking(five(), -1);
    EXPECT_EQ(board->rows(1)[0].get(), firstRow);
    EXPECT_DOUBLE_EQ(board->scrollbar(1)->scroll(), 0) << "the player absent: the top";
    EXPECT_DOUBLE_EQ(board->scrollbar(2)->scroll(), 0);
    m_logic->lastRanking(five(), 4);
    EXPECT_DOUBLE_EQ(board->scrollbar(1)->scroll(), 0.8) << "the player last: near the end";
    EXPECT_DOUBLE_EQ(board->scrollbar(2)->scroll(), 0.8);
    board->disposeContents();
    // An answer can arrive after the screen is closed; it must not bring the rows back.
    m_logic->lastRanking(five(), 0);
    EXPECT_TRUE(board->rows(1).empty()) << "nothing after the screen closed";
}

TEST_F(LeaderboardTest, APhotoIsDrawnAtTheHoldersSizeAndTheWindowsRedrawn) {
    connect();
    auto board = make();
    const std::string picture = (buildDirectory() / "embedded" / "publisherLogo.png").string();
    m_logic->lastRanking({FriendSummaryVO(picture, "Ann", 10, 3, "1"), FriendSummaryVO("/no/such/photo.png", "Bo", 5, 3, "2")}, 0);
    auto& holder = *board->rows(1)[0]->photoHolder();
    EXPECT_EQ(holder.numChildren(), 0) << "the placeholder goes at once";
    runFor(1.5);
    ASSERT_EQ(holder.numChildren(), 1);
    EXPECT_DOUBLE_EQ(holder.getChildAt(0)->width(), 50);
    EXPECT_DOUBLE_EQ(holder.getChildAt(0)->height(), 50);
    EXPECT_EQ(board->rows(1)[1]->photoHolder()->numChildren(), 0) << "a failed photo leaves the holder empty";
    board->disposeContents();
}

TEST_F(LeaderboardTest, AnEmptyRankingSaysSo) {
    connect();
    auto board = make();
    m_logic->lastRanking({}, -1);
    EXPECT_FALSE(shown("pleaseWait_label"));
    EXPECT_TRUE(shown("noFriends_label"));
    EXPECT_TRUE(shown("noFriends_label", 2) || !m_layout->getChildByName("portrait")->visible());
}

TEST_F(LeaderboardTest, TheBarsArrowsShowOnlyForAListThatDoesNotFit) {
    // The landscape window holds four rows, the portrait one a single row.
    struct Case {
        const char* what;
        std::optional<size_t> rows;  // none: logged out, nothing asked
        bool landscape, portrait;
    };
    // Landscape stacks rows of 60 in 240: four fit exactly and need no bar, five make 300.
    // Portrait puts rows of 400 side by side in 400: one fits, four make 1600. Logged out there is
    // no list, so the arrows stay hidden too.
    const Case cases[] = {
        {"logged out", std::nullopt, false, false},
        {"no friends", 0, false, false},
        {"one row", 1, false, false},
        {"four rows", 4, false, true},
        {"five rows", 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an untouched layout, since an earlier board may have hidden the
        // bar or its buttons; that board is destroyed at the end of its round.
        freshLayout();
        m_monitor->online = c.rows.has_value();
        m_logic->platformFacade->connected = c.rows.has_value();
        auto board = make();
        if (c.rows) {
            std::vector<FriendSummaryVO> ranking;
            for (size_t i = 0; i < *c.rows; ++i) ranking.push_back(friendOf(std::to_string(i + 1), "F", 10));
            m_logic->lastRanking(ranking, 0);
        }
        for (const auto& [variant, expected] : {std::pair{1, c.landscape}, std::pair{2, c.portrait}}) {
            auto bar = m_helper->get("scrollBar", variant);
            ASSERT_TRUE(bar);
            for (const char* part : {"arrowUpBtn", "sliderBtn", "arrowDownBtn"}) {
                auto button = m_helper->get(std::string("scrollBar.") + part, variant);
                ASSERT_TRUE(button);
                // Either the whole bar or the single button may be hidden; on screen both come to
                // the same.
                EXPECT_EQ(bar->visible() && button->visible(), expected) << part << " of variant " << variant;
            }
        }
        board->disposeContents();
    }
}

TEST_F(LeaderboardTest, TheHeartSendsOneGiftAndLeavesTheTick) {
    connect();
    auto board = make();
    m_logic->lastRanking(five(), 2);
    ASSERT_TRUE(m_logic->giftAnswer);
    // One entry matches a row, one names a player who is not in the list and one has no id. The
    // last two must be passed over without disturbing the first.
    m_logic->giftAnswer(platform::ObjectValue::parse(
        R"([{"playerId":"fb2","coupon":"c-2"},{"playerId":"fb9","coupon":"x"},{"coupon":"no id"}])"));
    auto& row = *board->rows(1)[1];
    ASSERT_TRUE(row.heart()->visible());
    EXPECT_FALSE(board->rows(1)[0]->heart()->visible());
    // The rows are drawn into the window's picture; a press that ends on the heart, twice.
    std::vector<platform::Touch> touches{platform::Touch(0, platform::TouchPhase::Ended, 0, 0)};
    touches[0].setTarget(row.heart());
    platform::TouchEvent event(touches);
    row.heart()->dispatchEvent(event);
    // The first press has already sent the coupon, so the second must add nothing to the gifts.
    row.heart()->dispatchEvent(event);
    EXPECT_EQ(m_logic->gifts, (std::vector<std::string>{"fb2 c-2 LiveResponse"}));
    EXPECT_FALSE(row.heart()->visible());
    EXPECT_TRUE(row.checker()->visible());
}

TEST_F(LeaderboardTest, WithoutASocialLogInTheConnectPromptTriesAgainAfterAFailure) {
    auto board = make();
    EXPECT_TRUE(m_logic->leaderboardAsks.empty());
    EXPECT_TRUE(shown("facebookConnect"));
    auto button = std::dynamic_pointer_cast<FrameButton>(m_helper->get("facebookConnect.connectBtn"));
    ASSERT_TRUE(button);
    tap(*button);
    EXPECT_EQ(MessagePopup::openCount(), 1) << "no network: a notice";
    MessagePopup::current()->disposeContents();
    m_monitor->online = true;
    m_logic->platformFacade->outcome = ScriptedPlatform::Outcome::Cancel;
    tap(*button);
    tap(*button);
    // The tap without a network made no attempt, so the two counted here are the cancelled ones.
    EXPECT_EQ(m_logic->platformFacade->connects, 2) << "a cancelled attempt re-arms the button";
    m_logic->platformFacade->outcome = ScriptedPlatform::Outcome::Success;
    tap(*button);
    EXPECT_FALSE(shown("facebookConnect"));
    EXPECT_FALSE(shown("pleaseWait_label"));
    EXPECT_EQ(m_logic->leaderboardAsks.size(), 1u);
}

class LeaderboardSaverTest : public UiFixture {};

TEST_F(LeaderboardSaverTest, UpdateMeKeepsTiesOlderAndNeverLowersTheScore) {
    const FriendVO me{"me", "Me", "", "", "", "", "", ""};
    // With nothing stored for level 4, a list holding just the player is started.
    LeaderboardSaver::updateMe(4, 100, me);
    ASSERT_EQ(LeaderboardSaver::loadLeaderboard("Vellumar", 4)->size(), 1u);
    LeaderboardSaver::saveLeaderboard("Vellumar", 5, {friendOf("a", "A", 900), friendOf("me", "Me", 300),
                                                      friendOf("b", "B", 300), friendOf("c", "C", 100)});
    struct Case {
        int32_t score;
        std::vector<std::string> order;
    };
    // The cases build on each other's stored list. 300 equals the player's own score, and 250 must
    // not replace it, or b with 300 would move ahead. At 900 the player ties with a, who had it
    // first and stays in front; 901 passes.
    for (const Case& c : {Case{300, {"a", "me", "b", "c"}}, Case{250, {"a", "me", "b", "c"}}, Case{300, {"a", "me", "b", "c"}},
                          Case{301, {"a", "me", "b", "c"}}, Case{900, {"a", "me", "b", "c"}}, Case{901, {"me", "a", "b", "c"}}}) {
        LeaderboardSaver::updateMe(5, c.score, me);
        const auto stored = LeaderboardSaver::loadLeaderboard("Vellumar", 5);
        ASSERT_TRUE(stored);
        std::vector<std::string> order;
        for (const auto& e : *stored) order.push_back(e.id());
        EXPECT_EQ(order, c.order) << c.score;
    }
    EXPECT_EQ(LeaderboardSaver::loadLeaderboard("Vellumar", 5)->front().score(), 901);
    EXPECT_FALSE(LeaderboardSaver::loadLeaderboard("Pavina", 5)) << "each book has its own store";
}

TEST_F(LeaderboardSaverTest, ADamagedEntryCountsAsNoneAndRequestsAskOnlyWhenNothingIsStored) {
    auto& store = platform::KeyValueStore::getLocal("zarrowLeaderboardsVellumar");
    // A text, a list with a number among its entries, and an object where a list is due: a single
    // bad entry discards the whole list.
    for (const char* damaged : {R"("text")", R"([{"name":"A"}, 7])", R"({"a":1})"}) {
        store.set("8", platform::ObjectValue::parse(damaged));
        EXPECT_FALSE(LeaderboardSaver::loadLeaderboard("Vellumar", 8)) << damaged;
    }
    // The last damaged value is still stored and counts as nothing, so the request goes out. The
    // answer is saved, and the second request finds it and does not ask again.
    LeaderboardSaver::requestLeaderboard(8);
    ASSERT_EQ(m_logic->leaderboardAsks.size(), 1u);
    m_logic->lastRanking({friendOf("x", "X", 5)}, -1);
    ASSERT_TRUE(LeaderboardSaver::loadLeaderboard("Vellumar", 8));
    LeaderboardSaver::requestLeaderboard(8);
    EXPECT_EQ(m_logic->leaderboardAsks.size(), 1u);
}

} // namespace
} // namespace zarrow::test
