/*
 * Tests the gate-unlocking screen against a fake logic object that stands in for the server. A
 * test scripts the gate answers, opens the screen through open(), moves time on with runFor, and
 * then checks visible parts and recorded requests. The gate question is answered inside the
 * request itself, while the open request is held until a test calls it, so the waiting state can
 * be examined. The current screen and the displaying flag are static, so they can still be read
 * after a screen has closed.
 */
#include "ScreensFixture.h"

#include "logic/CurrentGateVO.h"
#include "logic/GateSummaryValueObject.h"
#include "ui/Map/UnlockGatesScreen.h"
#include "ui/StackScreens.h"

namespace zarrow::test {
namespace {

class GateLogic : public ScreensLogic {
public:
    std::vector<CurrentGateVO> answers;
    std::vector<int32_t> gateAsks, opened;
    CurrentGateCallback pendingGate;
    Callback pendingOpen;
    void requestCurrentGate(const std::string&, int32_t gateId, CurrentGateCallback callback) override {
        gateAsks.push_back(gateId);
        // The last answer stays in the list and is given again: with two answers, the first
        // request gets the first and later ones the second. The front is copied before the erase
        // because erasing destroys it. With no answers the callback is kept and the screen goes on
        // waiting.
        if (!answers.empty()) {
            CurrentGateVO gate = answers.front();
            if (answers.size() > 1) answers.erase(answers.begin());
            callback(gate);
        } else {
            pendingGate = std::move(callback);
        }
    }
    void requestOpenGate(const std::string&, int32_t gateId, Callback callback) override {
        opened.push_back(gateId);
        // Held, not called, so a test decides when the answer comes, or that it never does.
        pendingOpen = std::move(callback);
    }
};

using Slot = CurrentGateVO::Slot;

class UnlockGatesTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Zarrow::i().init(m_root, m_gates, nullptr);
    }
    // The screen of a gate of that type, as the gates controller opens it, with the server's answer given.
    UnlockGatesScreen& open(int32_t type, std::vector<CurrentGateVO> answers) {
        m_gates->answers = std::move(answers);
        auto screen = std::make_shared<UnlockGatesScreen>(1, type, type == GateSummaryValueObject::GATE_FREE ? "0" : "0,89 €");
        // The screen is built directly instead of through display(), so the flag has to be set by
        // hand.
        UnlockGatesScreen::setDisplaying(true);
        screen->loadAndDisplay(false, false);
        runFor(0.7);
        EXPECT_NE(UnlockGatesScreen::current(), nullptr);
        // The caller gets a plain reference without ownership. It must not be used once the screen
        // has closed; from then on the tests ask the static functions.
        return *UnlockGatesScreen::current();
    }
    bool shown(const UnlockGatesScreen& s, const std::string& path) {
        auto p = s.part(path);
        // False means either hidden or not in the layout at all.
        return p && p->visible();
    }
    static CurrentGateVO gate(std::vector<Slot> slots, bool ready = false) { return CurrentGateVO(false, ready, std::move(slots)); }

    std::shared_ptr<GateLogic> m_gates = std::make_shared<GateLogic>();
};

TEST_F(UnlockGatesTest, SlotsShowTheirKeysAndAPaidGateItsStorePrice) {
    // Three kinds of slot: visible with a code, visible with an empty code, and hidden without a
    // code. Only the first counts as holding a key.
    UnlockGatesScreen& screen = open(GateSummaryValueObject::GATE_SMALL,
                                     {gate({{true, "fb100042"}, {true, ""}, {false, std::nullopt}})});
    EXPECT_EQ(m_gates->gateAsks, std::vector<int32_t>{1});
    EXPECT_TRUE(shown(screen, "lockOn1")) << "a friend's key";
    EXPECT_TRUE(shown(screen, "photoHolder1"));
    EXPECT_FALSE(shown(screen, "lockOn2")) << "an empty code is no key";
    EXPECT_TRUE(shown(screen, "lockOff2"));
    EXPECT_FALSE(shown(screen, "greyPhotoHolder3")) << "a hidden slot shows nothing";
    EXPECT_EQ(textOf(screen.part("purchaseKeysBtn.text2.text_efct")), "0,89 €") << "the store's text, no sign added";
    EXPECT_TRUE(shown(screen, "purchaseKeysBtn"));
    EXPECT_FALSE(shown(screen, "unlockGatesBtn"));
    EXPECT_TRUE(shown(screen, "facebookBtn")) << "not connected to the network: connect, not ask";
    EXPECT_FALSE(shown(screen, "askFriendsBtn"));
    // Longer than the wait after which a free gate starts its companion, so a start on a paid gate
    // would show up here.
    runFor(5);
    EXPECT_FALSE(screen.companionStarted()) << "only a free gate has the companion";
}

TEST_F(UnlockGatesTest, AFreeGateShowsNoPriceAndTheCompanionBringsItsKey) {
    UnlockGatesScreen& screen = open(GateSummaryValueObject::GATE_FREE, {gate({{true, ""}, {true, ""}, {true, ""}})});
    EXPECT_EQ(textOf(screen.part("purchaseKeysBtn.text2.text_efct")), "Free") << "never $0.99 on a free gate";
    expectMatchesAppGolden(render(), "unlockgates_before_key");
    // Together with the 0.7 s in open() this is 4.2 s after loading, still before the companion's
    // own start. The tap below is therefore what starts it.
    runFor(3.5);
    EXPECT_FALSE(screen.companionStarted());
    // Purchase on a free gate is the companion's hand-over, at once; the delayed start then does nothing.
    tap(*screen.part("purchaseKeysBtn"));
    EXPECT_TRUE(screen.companionStarted());
    EXPECT_TRUE(m_gates->store->bought.empty());
    runFor(7);
    // The only scripted answer has ready false and three empty codes, so asking the logic again
    // could not make the gate ready. The change has to come from the companion's key.
    EXPECT_TRUE(screen.gate()->isReadyToOpen());
    EXPECT_TRUE(shown(screen, "lockOn2"));
    EXPECT_TRUE(shown(screen, "unlockGatesBtn"));
    EXPECT_FALSE(shown(screen, "purchaseKeysBtn"));
    expectMatchesAppGolden(render(), "unlockgates_after_key");

    // The close button asks to open the gate instead of closing; so does the back key.
    tap(*screen.part("xBtn"));
    // One entry proves that the tap sent exactly one open request, for gate 1.
    EXPECT_EQ(m_gates->opened, std::vector<int32_t>{1});
    ASSERT_NE(screen.confirmation(), nullptr);
    EXPECT_EQ(screen.confirmation()->text(), "Making Request...");
    // Gives the held answer, which closes the screen. After it only the static functions are used.
    m_gates->pendingOpen();
    runFor(0.5);
    EXPECT_EQ(UnlockGatesScreen::current(), nullptr);
    EXPECT_FALSE(UnlockGatesScreen::isDisplaying());
}

TEST_F(UnlockGatesTest, TheCompanionComesByItselfAfterFourSeconds) {
    UnlockGatesScreen& screen = open(GateSummaryValueObject::GATE_FREE, {gate({{true, ""}, {true, ""}, {true, ""}})});
    // 4.9 s after loading, counting the 0.7 s in open(); at 4.2 s the test above still finds the
    // companion not started.
    runFor(4.2);
    EXPECT_TRUE(screen.companionStarted());
}

TEST_F(UnlockGatesTest, AGateAnswerWithoutThreeSlotsAndAServerThatNeverAnswers) {
    // One slot instead of three: the parts of the absent second slot must stay hidden, and the
    // screen must still open.
    UnlockGatesScreen& screen = open(GateSummaryValueObject::GATE_BIG, {gate({{true, "fb1"}})});
    EXPECT_TRUE(shown(screen, "lockOn1"));
    EXPECT_FALSE(shown(screen, "greyPhotoHolder2"));
    // The first screen has to be gone before open() is used again, because current() names a
    // single screen.
    screen.onClose();
    runFor(0.5);

    // The open request unanswered: after a while the busy popup becomes a notice the player can close.
    UnlockGatesScreen& again = open(GateSummaryValueObject::GATE_BIG, {gate({{true, "fb1"}, {true, "fb2"}, {true, "fb3"}}, true)});
    tap(*again.part("unlockGatesBtn"));
    ASSERT_NE(again.confirmation(), nullptr);
    EXPECT_FALSE(again.confirmation()->okBtn()->visible());
    // pendingOpen is never called, so only the timeout can change the popup; the extra half second
    // takes the clock past it.
    runFor(UnlockGatesScreen::ANSWER_TIMEOUT + 0.5);
    EXPECT_EQ(again.confirmation()->text(), "Connect Fail to Server.");
    EXPECT_TRUE(again.confirmation()->okBtn()->visible());
}

TEST_F(UnlockGatesTest, ClosingWithoutTheUnlockButtonFadesOutOnceAndLeavesTheStack) {
    UnlockGatesScreen& screen = open(GateSummaryValueObject::GATE_BIG, {gate({{true, ""}, {true, ""}, {true, ""}})});
    EXPECT_EQ(StackScreens::i().stackScreens(), std::vector<std::string>{UnlockGatesScreen::NAME});
    backKey();
    // The second press arrives while the screen is still fading and must not close it twice.
    backKey();
    runFor(0.5);
    EXPECT_TRUE(m_gates->opened.empty());
    EXPECT_EQ(UnlockGatesScreen::current(), nullptr);
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());
    (void)screen;
    // A tap while one is opening opens nothing.
    UnlockGatesScreen::setDisplaying(true);
    UnlockGatesScreen::display(1);
    // An empty list shows that display() returned before asking the store for a price.
    EXPECT_TRUE(m_gates->store->priceAsks.empty());
}

} // namespace
} // namespace zarrow::test
