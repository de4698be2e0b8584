/*
 * Drives message popups on a stepped stage: a popup is set up, displayed, faded in, then closed by
 * a tap, the back key or its owner, and the tests look at what ran and when. Two timings matter
 * throughout: a notice runs its callback once the fade-out has ended, while a question runs its
 * answer inside the tap itself. The fixture counts closes and cancels across all the popups of one
 * test, so a test that loops over cases clears the counters first. The later tests cover popups
 * that cannot be closed, several popups at once, and layout in both orientations.
 */
#include "UiFixture.h"

#include "AndroidExitHelper.h"
#include "ScreenBlocker.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "uiparser/ClipParser.h"
#include "ui/MessagePopup.h"
#include "ui/NoConnectionPopup.h"
#include "ui/StackScreens.h"
#include "uiparser/FrameButton.h"

#include <functional>
#include <string>

namespace zarrow::test {
namespace {

class MessagePopupTest : public UiFixture {
protected:
    // Builds a notice without displaying it. Both callbacks capture the fixture, so two notices in
    // one test add to the same counters.
    std::shared_ptr<MessagePopup> notice(const std::string& text) {
        auto popup = std::make_shared<MessagePopup>();
        popup->changeText(text);
        popup->setCloseCallback([this] { ++closes; });
        popup->setCancelCallback([this] { ++cancels; });
        return popup;
    }
    // Frames until the popup is gone, at most two seconds' worth; -1 when it stays.
    int framesUntilDisposed(const MessagePopup& popup) {
        // The frame is stepped before the check, so the count starts at 1, even for a popup that
        // was already gone. Callers can therefore read any result above 0 as closed. Sixty frames
        // are two seconds at 30 frames per second.
        for (int n = 1; n <= 60; ++n) {
            frame();
            if (popup.isDisposed()) return n;
        }
        return -1;
    }
    // An ASSERT returns from the function it stands in, so this helper has to return void. When it
    // fails, the failure is recorded but the calling test carries on.
    void shown(MessagePopup& popup) {
        popup.display();
        runFor(0.5);
        ASSERT_DOUBLE_EQ(popup.popupAlpha(), 1);
    }
    // GoogleTest makes a new fixture object for each test, so these start at 0 without any set-up
    // code.
    int closes = 0;
    int cancels = 0;
};

TEST_F(MessagePopupTest, EachButtonRunsOnlyItsOwnCallbackAfterTheFadeOut) {
    struct Case {
        const char* button;
        bool disconnected;
        int closes, cancels;
    };
    const Case cases[] = {{"OkBtn", false, 1, 0}, {"xBtn", false, 1, 0}, {"retryBtn", true, 1, 0},
                          {"cancelBtn", true, 0, 1}};
    for (const Case& c : cases) {
        // The four cases share one fixture object, so the counts of the case before would
        // otherwise be added to this one.
        closes = cancels = 0;
        auto popup = notice("Connect Fail to Server.");
        // Called for its effect, not for an answer: it switches the popup to its Retry and Cancel
        // form. Without it the visibility check below fails for "retryBtn" and "cancelBtn".
        if (c.disconnected) popup->isDisconnected();
        shown(*popup);
        auto button = ClipParser::getChildByPath(*popup->layout(), c.button);
        ASSERT_TRUE(button && button->visible()) << c.button;
        tap(*button);
        // No frame has run since the tap, so a callback fired directly by the tap would be caught
        // here.
        EXPECT_EQ(closes + cancels, 0) << "nothing runs before the fade-out ends";
        EXPECT_GT(framesUntilDisposed(*popup), 0) << c.button;
        EXPECT_EQ(closes, c.closes) << c.button;
        EXPECT_EQ(cancels, c.cancels) << c.button;
        EXPECT_TRUE(StackScreens::i().stackScreens().empty());
    }
    // Disposed by its owner: no callback at all.
    closes = cancels = 0;
    auto popup = notice("busy");
    shown(*popup);
    popup->disposeContents();
    // Disposing twice has to count once: if the second call lowered the number of open popups
    // again, openCount() would not end at 0.
    popup->disposeContents();
    runFor(1);
    EXPECT_EQ(closes + cancels, 0);
    EXPECT_EQ(MessagePopup::openCount(), 0);
}

// The shared "Connect Fail to Server." popup: Retry and Cancel each run their own road; the notice offers only OK.
TEST_F(MessagePopupTest, TheConnectionFailurePopupOffersRetryAndCancelOrOnlyOk) {
    struct Case {
        bool retryable;
        const char* button;
        int closes, cancels;
    };
    // The OK row expects 0 and 0 because the notice is made without callbacks; closing it leaves
    // both counters alone.
    const Case cases[] = {{true, "Retry", 1, 0}, {true, "Cancel", 0, 1}, {false, "OK", 0, 0}};
    for (const Case& c : cases) {
        closes = cancels = 0;
        // Both factories display the popup themselves, so running the frames of the fade-in is
        // enough here.
        auto popup = c.retryable ? NoConnectionPopup::showFail([this] { ++closes; }, [this] { ++cancels; })
                                 : NoConnectionPopup::showFailNotice();
        runFor(0.5);
        ASSERT_DOUBLE_EQ(popup->popupAlpha(), 1) << c.button;
        EXPECT_EQ(popup->text(), "Connect Fail to Server.");
        EXPECT_EQ(popup->okBtn()->visible(), !c.retryable) << c.button;
        EXPECT_EQ(popup->retryBtn()->visible(), c.retryable) << c.button;
        EXPECT_EQ(popup->cancelBtn()->visible(), c.retryable) << c.button;
        // The expected counts also pick the button: the row with closes 1 taps Retry, the other
        // retryable row taps Cancel, and the notice taps OK.
        const auto& button = c.retryable ? (c.closes ? popup->retryBtn() : popup->cancelBtn()) : popup->okBtn();
        ASSERT_TRUE(button);
        tap(*button);
        EXPECT_GT(framesUntilDisposed(*popup), 0) << c.button;
        EXPECT_EQ(closes, c.closes) << c.button;
        EXPECT_EQ(cancels, c.cancels) << c.button;
    }
}

TEST_F(MessagePopupTest, OkPressedTwiceClosesOnceAtTheNormalSpeed) {
    auto once = notice("a");
    shown(*once);
    tap(*once->okBtn());
    const int normal = framesUntilDisposed(*once);
    auto twice = notice("b");
    shown(*twice);
    tap(*twice->okBtn());
    frame();
    tap(*twice->okBtn());
    // One frame has already passed between the two taps, so it is added back. If a single tap
    // takes 9 frames, 8 must remain after the second tap; a fade restarted by that tap would give
    // 9 + 1, and one sped up would give less than 9.
    EXPECT_EQ(framesUntilDisposed(*twice) + 1, normal);
    // One close for each popup; a second callback from the repeated tap would make it 3.
    EXPECT_EQ(closes, 2);
    // About five steps of a 24th of a second at 24 frames per second; here 30 frames per second.
    EXPECT_GE(normal, 8);
    EXPECT_LE(normal, 14);
}

TEST_F(MessagePopupTest, ACloseDuringTheFadeInEndsDisposed) {
    auto popup = notice("a");
    popup->display();
    frame();
    frame();
    // These two checks make sure the tap really lands in the middle of the fade-in, whatever its
    // length. At 0 or 1 the test would cover another case.
    ASSERT_GT(popup->popupAlpha(), 0);
    ASSERT_LT(popup->popupAlpha(), 1);
    tap(*popup->okBtn());
    EXPECT_GT(framesUntilDisposed(*popup), 0);
    EXPECT_EQ(closes, 1);
    // A disposed popup cannot be brought back: displaying it again leaves it disposed.
    popup->display();
    EXPECT_TRUE(popup->isDisposed());
}

TEST_F(MessagePopupTest, QuestionsCallTheirAnswerAtOnceThenFadeOut) {
    std::string answered;
    auto one = std::make_shared<MessagePopup>();
    // Without a right label the question uses the OK button for its left answer and hides Retry.
    // The right answer is null as well, so the cross must close the popup without calling
    // anything.
    one->setMessageButtonsAndCallback("Sure?", "Yes", std::nullopt, [&] { answered += "left "; }, nullptr);
    shown(*one);
    EXPECT_TRUE(one->okBtn()->visible());
    EXPECT_TRUE(one->xBtn()->visible());
    EXPECT_FALSE(one->retryBtn()->visible());
    auto label = std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*one->okBtn(), MessagePopup::OK_LABEL));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Yes");
    tap(*one->xBtn());
    EXPECT_EQ(answered, "") << "the cross runs the right answer, none here";
    EXPECT_GT(framesUntilDisposed(*one), 0);

    auto two = std::make_shared<MessagePopup>();
    // With a right label the question moves to the Retry and Cancel pair: Cancel gives the right
    // answer, and OK is hidden.
    two->setMessageButtonsAndCallback("Leave?", "Stay", std::string("Go"), [&] { answered += "left "; },
                                      [&] { answered += "right "; });
    shown(*two);
    EXPECT_FALSE(two->okBtn()->visible());
    EXPECT_TRUE(two->retryBtn()->visible() && two->cancelBtn()->visible() && two->xBtn()->visible());
    tap(*two->cancelBtn());
    EXPECT_EQ(answered, "right ") << "at once, before the fade-out";
    EXPECT_FALSE(two->isDisposed());
    EXPECT_GT(framesUntilDisposed(*two), 0);
}

TEST_F(MessagePopupTest, TextChangesAtOnceWhileHiddenAndCrossFadesWhenShown) {
    auto popup = notice("first");
    popup->changeText("second");
    EXPECT_EQ(popup->shownText(), "second");
    EXPECT_DOUBLE_EQ(popup->textAlpha(), 1);
    shown(*popup);
    popup->changeText("third");
    // Arrives while "second" is still fading out, so it replaces the waiting "third" instead of
    // queueing behind it.
    popup->changeText("fourth");
    EXPECT_EQ(popup->shownText(), "second") << "the old text fades out first";
    double lowest = 1;
    bool sawThird = false;
    // Forty frames are about 1.3 seconds, long enough for the old text to fade out and the new one
    // to fade in. The lowest alpha has to reach 0 exactly, which shows that the swap was not made
    // on half-visible text.
    for (int i = 0; i < 40; ++i) {
        frame();
        lowest = std::min(lowest, popup->textAlpha());
        sawThird = sawThird || popup->shownText() == "third";
    }
    EXPECT_DOUBLE_EQ(lowest, 0);
    EXPECT_FALSE(sawThird) << "the newest text takes over";
    EXPECT_EQ(popup->shownText(), "fourth");
    EXPECT_DOUBLE_EQ(popup->textAlpha(), 1);
}

TEST_F(MessagePopupTest, BackKeyClosesANoticeButARetryPopupStaysWorking) {
    AndroidExitHelper exit;
    auto retry = notice("Connect Fail to Server.");
    retry->isDisconnected();
    shown(*retry);
    exit.closeApplication();
    runFor(1);
    EXPECT_FALSE(retry->isDisposed());
    // The back key took the popup off the screen stack but left it on show. That is why the next
    // press finds no screen to close and reaches the quit dialog.
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());
    exit.closeApplication();
    EXPECT_EQ(m_dialog->asked().size(), 1u) << "the next press asks to quit";
    tap(*retry->retryBtn());
    EXPECT_GT(framesUntilDisposed(*retry), 0);
    EXPECT_EQ(closes, 1);

    // The Retry tap above has already counted one close.
    closes = 0;
    auto plain = notice("Done");
    shown(*plain);
    exit.closeApplication();
    EXPECT_GT(framesUntilDisposed(*plain), 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(MessagePopupTest, ACriticalErrorIsOpaqueAtOnceAndNothingCanBeTouched) {
    bool behind = false;
    // Covers the whole 1136 by 640 stage and is added before the popup, so both touches below, at
    // the centre and near the corner, would reach it if the popup let them through.
    auto under = std::make_shared<platform::Quad>(1136, 640, 0xff0000);
    Zarrow::i().uiHolder()->addChild(under);
    under->addEventListener(platform::DisplayEvent::TOUCH, [&](platform::Event&) { behind = true; });
    auto popup = std::make_shared<MessagePopup>();
    // No display() follows: the call shows the popup itself, at full alpha and without a fade-in.
    popup->criticalError("There has been an error retrieving your data.");
    EXPECT_DOUBLE_EQ(popup->popupAlpha(), 1);
    for (auto* b : {&popup->okBtn(), &popup->xBtn(), &popup->retryBtn(), &popup->cancelBtn()}) EXPECT_FALSE((*b)->visible());
    touchAt(568, 320);
    touchAt(10, 10);
    AndroidExitHelper().closeApplication();
    runFor(2);
    EXPECT_FALSE(behind);
    EXPECT_FALSE(popup->isDisposed());
    EXPECT_DOUBLE_EQ(popup->popupAlpha(), 1);
}

TEST_F(MessagePopupTest, NoPopupOutlivesAChangeOfDisplayMode) {
    auto popup = notice("a");
    popup->criticalError("never closes");
    // The test keeps no pointer to this popup, so it can be followed through openCount() alone.
    notice("b")->display();
    Zarrow::i().dispose();
    EXPECT_EQ(MessagePopup::openCount(), 0);
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_EQ(closes, 0) << "no callback";
}

TEST_F(MessagePopupTest, ClosingTheNewerOfTwoPopupsLeavesTheOlderDrawn) {
    auto older = notice("older");
    shown(*older);
    auto newer = notice("newer");
    shown(*newer);
    tap(*newer->okBtn());
    EXPECT_GT(framesUntilDisposed(*newer), 0);
    EXPECT_TRUE(older->shown());
    EXPECT_DOUBLE_EQ(older->popupAlpha(), 1);
    // Both popups go by the same name on the stack, so closing the newer one must leave one entry
    // for the older.
    EXPECT_EQ(StackScreens::i().stackScreens(), (std::vector<std::string>{"MessagePopup"}));
    expectMatchesAppGolden(render(), "popup_older_after_newer_closed");
}

TEST_F(MessagePopupTest, FormsInBothOrientations) {
    struct Form {
        const char* name;
        std::function<void(MessagePopup&)> setUp;
    };
    const Form forms[] = {
        {"notice", [](MessagePopup& p) { p.changeText("Your data has been updated from your facebook account"); }},
        {"retry",
         [](MessagePopup& p) {
             p.changeText("Connect Fail to Server.");
             p.isDisconnected();
         }},
        {"question",
         [](MessagePopup& p) {
             p.setMessageButtonsAndCallback("Do you want to leave the level?", "Stay", std::string("Leave"), nullptr,
                                            nullptr);
         }},
        {"critical", [](MessagePopup& p) { p.criticalError("There has been an error retrieving your data. Please close the game and load it again."); }},
    };
    // Four forms in two orientations give eight golden images, named like "popup_retry_portrait".
    for (bool portrait : {false, true}) {
        turn(portrait);
        for (const Form& f : forms) {
            auto popup = std::make_shared<MessagePopup>();
            f.setUp(*popup);
            // The critical form is already on show by now, so for that one this is a second
            // display() and must change nothing in the picture.
            popup->display();
            runFor(0.5);
            const auto b = popup->layout()->getBounds(nullptr);
            EXPECT_NEAR(b.x + b.width / 2, stageWidth() / 2, 1) << f.name;
            EXPECT_NEAR(b.y + b.height / 2, stageHeight() / 2, 1) << f.name;
            expectMatchesAppGolden(render(), std::string("popup_") + f.name + (portrait ? "_portrait" : "_landscape"));
            // Removed at once, without a fade, so that the next form is drawn alone.
            popup->disposeContents();
        }
    }
    // Turned while shown: centred again.
    auto popup = notice("turning");
    shown(*popup);
    // The loop ended in portrait, so this is a real turn under an open popup. Landscape is 1136
    // wide, which puts the centre at 568.
    turn(false);
    const auto b = popup->layout()->getBounds(nullptr);
    EXPECT_NEAR(b.x + b.width / 2, 568, 1);
}

} // namespace
} // namespace zarrow::test
