/*
 * Plays the lever minigame from opening to closing against a scripted server. MinigameLogic keeps
 * the callbacks of the coupon and booster requests, and a test calls them when the answer should
 * arrive, so it decides what happens before, between and after the answers. The scene advances by
 * the frames the test runs. The usual order is to open the screen, run until the coupon request
 * has left, answer it, let the levers rise, then alternate pulls and booster answers. A pull with
 * no coupon left ends the game.
 */
#include "ScreensFixture.h"

#include "foundation/SfxMgr.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/sound/Sound.h"
#include "ui/LeversHandler.h"
#include "ui/NoConnectionPopup.h"
#include "ui/QuorMinigameScreen.h"
#include "ui/QuorMinigameView.h"
#include "ui/StackScreens.h"
#include "ui/UILayers.h"

#include <algorithm>
#include <cmath>

namespace zarrow::test {
namespace {

// The server as the test answers it: every request waits for the test.
class MinigameLogic : public ScreensLogic {
public:
    // Entries of spent are the book and the coupon joined by a space, in the order of spending.
    std::vector<std::string> couponBooks, spent;
    // Stays set after it has been called, so a test can send a reply a second time, or long after
    // the screen has closed.
    ObjectCallback couponsAnswer;
    std::vector<TextCallback> boosterAnswers;
    std::vector<bool> stockReadsOnline;
    void getQuorCouponCodes(const std::string& book, ObjectCallback callback) override {
        couponBooks.push_back(book);
        couponsAnswer = std::move(callback);
    }
    void consumeCoupon(const std::string& book, const std::string& coupon, TextCallback callback) override {
        spent.push_back(book + " " + coupon);
        boosterAnswers.push_back(std::move(callback));
    }
    // Notes whether the read was forced online, then lets the base class answer at once from
    // powerups.
    void getPlayerPowerups(PowerupsCallback callback, LogicOptions options) override {
        stockReadsOnline.push_back(options.forceOnline);
        ScreensLogic::getPlayerPowerups(std::move(callback), options);
    }
};

class QuorMinigameTest : public ScreensFixture {
protected:
    // Length of one step in seconds; 40 steps make about 1.67 s.
    static constexpr double SCENE_FRAME = 1.0 / 24;

    void SetUp() override {
        // The base must run first: it initialises Zarrow with m_screensLogic, and the init below
        // puts m_logic2 in its place. The other way round, the screen's requests would go to
        // m_screensLogic and nothing would be recorded here.
        ScreensFixture::SetUp();
        Zarrow::i().init(m_root, m_logic2, nullptr);
        SfxMgr& sfx = SfxMgr::init();
        // Short silent samples under the ids the tests ask about. Registering them does not make
        // played() true, since the tests still expect false for a sound that has not been started.
        for (const char* id : {"MinigameLever", "MinigameWin", "MinigameLose", "MapMusic"}) {
            sfx.addSound(SfxMgr::makeSoundObject(id, platform::Sound::fromSamples(std::vector<float>(64, 0.0f))));
        }
    }

    // The shared pointer made here ends with the call, so the returned reference is good only
    // while something else holds the screen. The tests stop using it once current() is null.
    QuorMinigameScreen& open() {
        auto screen = std::make_shared<QuorMinigameScreen>(
            [this](const platform::ObjectValue& reply) { m_replies.push_back(reply); }, [this] { ++m_closed; });
        screen->loadAndDisplay(true, false);
        return *screen;
    }
    void play(double seconds) { runFor(seconds, SCENE_FRAME); }
    // Runs the scene until the condition holds; false after the time given.
    template <typename Condition>
    bool playUntil(Condition done, double seconds = 20) {
        // The condition is tested before each frame, so one that already holds runs no frame. It
        // is tested once more after the last frame, so a change made by that frame still counts.
        for (double t = 0; t < seconds; t += SCENE_FRAME) {
            if (done()) return true;
            frame(SCENE_FRAME);
        }
        return done();
    }
    // Takes the raw JSON array of coupons. A failed ASSERT_TRUE leaves this method alone, not the
    // test that called it.
    void answerCoupons(const std::string& coupons) {
        ASSERT_TRUE(m_logic2->couponsAnswer);
        m_logic2->couponsAnswer(platform::ObjectValue::parse(
            R"({"canPlay":true,"stars":40,"minStarsForQuorShot":30,"newShotCount":0,"coupons":)" + coupons + "}"));
    }
    // Opened, coupons answered, levers up and pullable.
    QuorMinigameScreen& ready(const std::string& coupons) {
        // The first 0.25 s outlast the delay before the coupon request; without them couponsAnswer
        // would still be empty. The last 0.5 s let the levers finish rising, so that taps meet
        // them at their final place.
        QuorMinigameScreen& screen = open();
        play(0.25);
        answerCoupons(coupons);
        EXPECT_TRUE(playUntil([&] { return screen.viewShown(); }));
        play(0.5);
        return screen;
    }
    // Needs a live screen: current() is null some time after the close, so whatever a test wants
    // to inspect then has to be fetched earlier.
    QuorMinigameView& view() { return *QuorMinigameScreen::current()->view(); }
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) {
        return ClipParser::getChildByPath(*view().ui(), path);
    }
    std::shared_ptr<platform::DisplayObject> button(int n) {
        return part("leversBase.leversGroup.palanca" + std::to_string(n) + "Btn");
    }
    std::shared_ptr<FrameSprite> lever(int n) {
        return std::dynamic_pointer_cast<FrameSprite>(part("leversBase.leversGroup.lever" + std::to_string(n)));
    }
    // Taps lever n and waits until its pull has reached the screen.
    void pull(int n) {
        // Returns when the lever's movement is over. If a coupon was left, its request has gone
        // out by then, but the booster answer is still up to the test.
        auto b = button(n);
        ASSERT_TRUE(b);
        tap(*b);
        playUntil([&] { return !view().levers().pulling(); }, 1);
    }
    // Numbers as strings in rising order, so the result compares directly with pullable() and ALL.
    std::vector<std::string> visibleButtons() {
        std::vector<std::string> shown;
        for (int n = 1; n <= 7; ++n) {
            if (auto b = button(n); b && b->visible()) shown.push_back(std::to_string(n));
        }
        return shown;
    }
    std::vector<std::string> visiblePictures() {
        std::vector<std::string> shown;
        // The result follows the order of POWERUPS, not the order in which pictures were revealed.
        for (const auto& name : QuorMinigameView::POWERUPS) {
            if (auto p = part(name); p && p->visible()) shown.push_back(name);
        }
        return shown;
    }
    static bool played(const std::string& id) { return SfxMgr::i() && SfxMgr::i()->getSfxSound(id) != nullptr; }
    static bool onStack() {
        const auto& names = StackScreens::i().stackScreens();
        return std::find(names.begin(), names.end(), QuorMinigameScreen::NAME) != names.end();
    }
    static std::vector<std::string> without(std::vector<std::string> all, const std::vector<std::string>& pulled) {
        // The parameter is a copy, so ALL itself stays whole. Without 3 and 7 the result is 1, 2,
        // 4, 5, 6.
        std::erase_if(all, [&](const std::string& n) { return std::find(pulled.begin(), pulled.end(), n) != pulled.end(); });
        return all;
    }
    static inline const std::vector<std::string> ALL = {"1", "2", "3", "4", "5", "6", "7"};

    std::shared_ptr<MinigameLogic> m_logic2 = std::make_shared<MinigameLogic>();
    std::vector<platform::ObjectValue> m_replies;
    int m_closed = 0;
};

TEST_F(QuorMinigameTest, ThreeCouponsRevealThreeBoostersAndTheFourthPullSpendsNothingLaughsAndRereadsTheStock) {
    m_logic2->powerups = {{"hammer", 4}, {"pavinaMachine", 1}, {"movesPowerup", 2}, {"timePowerup", 3}};
    QuorMinigameScreen& screen = open();
    // 0.1 s falls short of the delay before the request; the 0.25 s reached with the next run are
    // past it.
    play(0.1);
    EXPECT_TRUE(m_logic2->couponBooks.empty()) << "the request waits for the screen's build";
    play(0.15);
    ASSERT_EQ(m_logic2->couponBooks, std::vector<std::string>{"Vellumar"});
    answerCoupons(R"(["a","b","c"])");
    ASSERT_EQ(m_replies.size(), 1u) << "the opener has the whole reply at once";
    EXPECT_EQ(m_replies[0]["stars"], 40);
    ASSERT_TRUE(playUntil([&] { return screen.viewShown(); }));
    EXPECT_EQ(view().ui()->currentFrame(), QuorMinigameView::POWERUP_DISPLAY_START);
    auto* group = view().leverGroup();
    ASSERT_NE(group, nullptr);
    // Taken before the levers rise. After the 0.5 s below they stand at their end, and the
    // distance could no longer be measured.
    const double startY = group->y(), height = group->height();
    play(0.5);
    EXPECT_NEAR(group->y(), startY - height, 1) << "the levers rose by their own height";
    EXPECT_EQ(visibleButtons(), ALL);

    // pulls and pictures run in step: the server's name at index k belongs to the picture at index
    // k. Coupons c, b and a go to levers 3, 7 and 1.
    const std::vector<std::pair<int, std::string>> pulls = {{3, "hammer"}, {7, "movesPowerup"}, {1, "timePowerup"}};
    const std::vector<std::string> pictures = {"boosterHammer", "movesBooster", "boosterTime"};
    std::vector<std::string> pulled;
    for (size_t k = 0; k < pulls.size(); ++k) {
        pull(pulls[k].first);
        pulled.push_back(std::to_string(pulls[k].first));
        EXPECT_TRUE(visibleButtons().empty()) << "no lever takes a touch while the server answers";
        ASSERT_EQ(m_logic2->boosterAnswers.size(), k + 1);
        m_logic2->boosterAnswers[k](pulls[k].second);
        EXPECT_TRUE(played("MinigameWin"));
        // Long enough for the picture to show and for the clip to have left POWERUP_DISPLAY_START.
        // If it still stood there, the wait below would end at once and prove nothing.
        play(40 * SCENE_FRAME);
        EXPECT_EQ(visiblePictures(), std::vector<std::string>{pictures[k]}) << "during the reveal of " << pulls[k].second;
        ASSERT_TRUE(playUntil([&] { return view().ui()->currentFrame() == QuorMinigameView::POWERUP_DISPLAY_START; }, 3));
        // After the first round 1, 2, 4, 5, 6, 7 are left, after the third 2, 4, 5, 6.
        EXPECT_EQ(view().levers().pullable(), without(ALL, pulled));
        EXPECT_EQ(visibleButtons(), without(ALL, pulled)) << "exactly the unpulled levers show their buttons";
        EXPECT_EQ(lever(pulls[k].first)->currentFrame(), lever(pulls[k].first)->totalFrames()) << "a pulled lever stays down";
    }
    EXPECT_EQ(m_logic2->spent, (std::vector<std::string>{"Vellumar c", "Vellumar b", "Vellumar a"}))
        << "coupons go from the end of the list";
    EXPECT_FALSE(played("MinigameLose"));

    pull(5);
    EXPECT_EQ(m_logic2->spent.size(), 3u) << "no coupon left: nothing spent";
    EXPECT_EQ(m_logic2->stockReadsOnline, std::vector<bool>{true});
    // The read replaced the stock with the server's numbers set at the top of this test.
    EXPECT_EQ(BoostersStock::getInstance().getStock(BoosterType::HAMMER), 4);
    EXPECT_EQ(BoostersStock::getInstance().getStock(BoosterType::TIME_POWERUP), 3);
    EXPECT_TRUE(played("MinigameLose")) << "the guards laugh";
    // Held here because view() goes through current(), which is null once the screen has gone.
    const auto clip = view().ui();
    ASSERT_TRUE(playUntil([&] { return m_closed > 0; }, 10));
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(clip->parent(), nullptr) << "the scene left its layer";
    EXPECT_FALSE(onStack());
    EXPECT_TRUE(SfxMgr::i()->getMusicSfxSound("MapMusic")) << "the map's music is back";
    play(0.1);
    EXPECT_EQ(QuorMinigameScreen::current(), nullptr);
    // Calls the stored callback a second time; the one reply counted is still the one from the
    // start of the game.
    m_logic2->couponsAnswer(platform::ObjectValue::parse(R"({"coupons":["late"]})"));
    EXPECT_EQ(m_replies.size(), 1u) << "nothing reaches the opener after the close";
}

TEST_F(QuorMinigameTest, TheSeventhLeverEndsTheGameThreeSecondsAfterItsRevealWithoutReadingTheStock) {
    // Eight coupons for seven levers: 8 down to 2 are spent and 1 is left, so this game ends for
    // lack of levers, not of coupons.
    QuorMinigameScreen& screen = ready(R"(["1","2","3","4","5","6","7","8"])");
    for (int n = 1; n <= 7; ++n) {
        pull(n);
        ASSERT_EQ(m_logic2->boosterAnswers.size(), static_cast<size_t>(n));
        m_logic2->boosterAnswers.back()("pavinaMachine");
        ASSERT_TRUE(playUntil([&] { return view().ui()->currentFrame() == QuorMinigameView::POWERUP_DISPLAY_START; }, 3));
    }
    EXPECT_EQ(screen.coupons(), std::vector<std::string>{"1"}) << "the remaining coupon stays unspent";
    EXPECT_TRUE(visibleButtons().empty());
    // 2.9 s and then 3.1 s in total lie on either side of the wait.
    play(2.9);
    EXPECT_FALSE(played("MinigameLose")) << "the end waits 3 s";
    play(0.2);
    EXPECT_TRUE(played("MinigameLose"));
    ASSERT_TRUE(playUntil([&] { return m_closed > 0; }, 10));
    EXPECT_TRUE(m_logic2->stockReadsOnline.empty());
}

TEST_F(QuorMinigameTest, TouchesBeforeTheCouponsAndTheBackKeyEndNothingAndWithoutCouponsTheFirstPullEnds) {
    QuorMinigameScreen& screen = open();
    // The view appears without the coupon reply, so the buttons can be touched before a pull is
    // allowed.
    ASSERT_TRUE(playUntil([&] { return screen.viewShown(); }));
    ASSERT_TRUE(button(4));
    tap(*button(4));
    play(0.3);
    EXPECT_TRUE(view().levers().pulled().empty()) << "no pull before the coupons are known";
    EXPECT_TRUE(onStack());
    // The press takes the entry off the stack and nothing more: the reply and the pull below still
    // work on the same screen and lead to the usual end.
    backKey();
    EXPECT_FALSE(onStack());
    EXPECT_EQ(QuorMinigameScreen::current(), &screen) << "the back key leaves the scene going";
    answerCoupons("[]");
    play(0.5);
    pull(4);
    EXPECT_TRUE(m_logic2->spent.empty());
    // With an empty coupon list the first pull already takes the path of the last one: one stock
    // read, the laugh, then the close.
    EXPECT_EQ(m_logic2->stockReadsOnline.size(), 1u);
    EXPECT_TRUE(played("MinigameLose"));
    ASSERT_TRUE(playUntil([&] { return m_closed > 0; }, 10));
}

TEST_F(QuorMinigameTest, AnUnknownBoosterIsSkippedAndTheGameGoesOnWithTheOtherLevers) {
    ready(R"(["a","b"])");
    pull(2);
    // The name matches no booster, yet coupon b and lever 2 are used up: the next pull spends a,
    // and button 2 stays hidden.
    m_logic2->boosterAnswers.back()("goldenShovel");
    EXPECT_FALSE(played("MinigameWin"));
    play(0.5);
    EXPECT_EQ(view().ui()->currentFrame(), QuorMinigameView::POWERUP_DISPLAY_START) << "no reveal";
    EXPECT_TRUE(visiblePictures().empty());
    EXPECT_EQ(visibleButtons(), without(ALL, {"2"}));
    pull(6);
    EXPECT_EQ(m_logic2->spent.back(), "Vellumar a");
    m_logic2->boosterAnswers.back()("hammer");
    play(0.5);
    EXPECT_EQ(visiblePictures(), std::vector<std::string>{"boosterHammer"});
}

TEST_F(QuorMinigameTest, FifteenSecondsWithoutAnAnswerEndTheGameWithTheConnectionNotice) {
    for (const bool atBooster : {false, true}) {
        SCOPED_TRACE(atBooster ? "no booster answer" : "no coupon reply");
        // The second round starts afresh. The notice left by the first would break the openCount()
        // check, and an old count in m_closed would end the wait for the close at once.
        MessagePopup::disposeAll();
        m_closed = 0;
        m_replies.clear();
        m_logic2->boosterAnswers.clear();
        QuorMinigameScreen* screen = nullptr;
        if (atBooster) {
            screen = &ready(R"(["a"])");
            pull(1);
        } else {
            screen = &open();
        }
        // The checks at 14.6 s and 15.4 s enclose the limit. In the coupon round the request
        // leaves 0.1 to 0.25 s after opening, so its 15 s run out at about 15.1 to 15.25 s.
        play(14.6);
        EXPECT_EQ(m_closed, 0);
        EXPECT_EQ(MessagePopup::openCount(), 0);
        play(0.8);
        ASSERT_NE(MessagePopup::current(), nullptr);
        EXPECT_EQ(MessagePopup::current()->text(), NoConnectionPopup::failText());
        ASSERT_TRUE(playUntil([&] { return m_closed > 0; }, 10));
        // Asked before more frames run, because screen is a plain pointer and current() is null
        // 0.1 s later.
        EXPECT_TRUE(screen->closed());
        play(0.1);
        EXPECT_EQ(QuorMinigameScreen::current(), nullptr);
        if (atBooster) m_logic2->boosterAnswers.back()("hammer");
        else answerCoupons(R"(["late"])");
        // The booster round had its one reply inside ready(); the coupon round had none.
        EXPECT_TRUE(m_replies.size() == (atBooster ? 1u : 0u)) << "a late answer reaches nobody";
        EXPECT_FALSE(played("MinigameWin"));
    }
}

TEST_F(QuorMinigameTest, GoldenPictureOfABoosterRevealInBothOrientations) {
    // A fixed seed makes the random numbers repeat from run to run, which a comparison with stored
    // pictures depends on.
    platform::RuntimeRandom::i().seed(7);
    ready(R"(["a"])");
    pull(4);
    m_logic2->boosterAnswers.back()("hammer");
    // Not an equality, so the wait also ends if a step goes past that frame.
    ASSERT_TRUE(playUntil([&] { return view().ui()->currentFrame() >= QuorMinigameView::POWERUP_DISPLAY_MEDIUM; }, 3));
    // The scene stands still for the pictures.
    for (bool portrait : {false, true}) {
        turn(portrait);
        // A frame of zero length lets the turn take effect while the reveal stays where it is.
        frame(0);
        const auto& clip = *view().ui();
        // A quarter turn about the clip's origin swings its content to the left of that origin, so
        // x moves to the stage width to bring it back onto the stage.
        EXPECT_NEAR(clip.rotation(), portrait ? M_PI / 2 : 0, 1e-9);
        EXPECT_EQ(clip.x(), portrait ? stageWidth() : 0);
        expectMatchesAppGolden(render(), std::string("minigame_") + (portrait ? "portrait" : "landscape"));
    }
}

} // namespace
} // namespace zarrow::test
