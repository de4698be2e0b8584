// Which tutorials a level shows, in which order and when, on the frame clock of a manual clock.
#include "gameplay/tutorial/TutorialEngineFixture.h"

#include "gameplay/core/View/Board/Tiles/LevelFinishedEvent.h"
#include "gameplay/core/View/Tutorial/TutorialHighlights.h"
#include "gameplay/core/View/Tutorial/TutorialScreen.h"
#include "gameplay/core/View/Tutorial/TutorialScreenTapHandler.h"
#include "ScreenBlocker.h"
#include "platform/display/TouchEvent.h"
#include "gameplay/core/View/Tutorial/TutorialTimeEvent.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

std::string entry(const std::string& id, const std::string& level, const std::string& display, const std::string& hide,
                  const std::string& extra = "", const std::string& children = "") {
    return "<tutorial id=\"" + id + "\" level=\"" + level + "\" " + extra + "><displayTrigger " + display +
           "/><hideTrigger " + hide + "/>" + children + "</tutorial>";
}

TEST(TutorialValidity, LevelStockAndShownListDecide) {
    struct Case {
        const char* id;
        const char* level;
        bool hammerStock;
        bool shown;
        bool valid;
    } cases[] = {
        {"a", "4", false, false, true},          {"a", "-1", false, false, true},
        {"a", ">3", false, false, true},         {"a", ">4", false, false, false},
        {"a", "3", false, false, false},         {"a", "", false, false, false},
        {"hammerTutorial", "4", false, false, false}, {"hammerTutorial", "4", true, false, true},
        {"a", "-1", false, true, false},
    };
    for (const Case& c : cases) {
        TutorialEngineFixture f;
        if (c.hammerStock) f.stock.insert(&BoosterType::HAMMER);
        if (c.shown) TutorialManager::setShownTutorials(std::vector<std::string>{c.id});
        f.make(entry(c.id, c.level, "type=\"time\"", "type=\"levelFinished\"", "showRepeatedly=\"true\""), 4);
        ASSERT_NE(f.find(c.id), nullptr);
        EXPECT_EQ(f.find(c.id)->valid(), c.valid) << c.id << " level=" << c.level;
        // An invalid tutorial registers nothing: the start of play shows nothing.
        f.startPlay();
        EXPECT_EQ(f.manager->displayingTutorial(), c.valid) << c.id << " level=" << c.level;
    }
}

// One at a time, in the order the display triggers fired: a follower queued by "tutorialClosed" waits behind one
// queued earlier. A hide during the companion's fade-in means no opened report.
TEST(TutorialQueue, ShowsInTriggerOrder) {
    TutorialEngineFixture f;
    f.make(entry("first", "0", "type=\"time\" levelTime=\"0.5\"", "type=\"levelFinished\"", "showRepeatedly=\"true\"") +
           entry("second", "0", "type=\"time\" levelTime=\"0.6\"", "type=\"screenTap\" tutorialTime=\"1\"",
                 "showRepeatedly=\"true\"") +
           entry("follower", "0", "type=\"tutorialClosed\" openWhenClosed=\"first\"", "type=\"screenTap\" tutorialTime=\"1\"",
                 "showRepeatedly=\"true\""));
    f.startPlay();
    f.runFor(0.45);
    EXPECT_FALSE(f.manager->displayingTutorial()) << "levelTime counts on the frame clock from the start of play";
    f.runFor(0.15);
    ASSERT_TRUE(f.manager->displayingTutorial());
    EXPECT_EQ(f.manager->id(), "first");
    f.runFor(1);
    EXPECT_EQ(f.manager->id(), "first") << "the second waits";
    EXPECT_EQ(f.manager->queued(), 1u);
    f.hub.fireEvent(LevelFinishedEvent());
    f.runFor(0.4);
    EXPECT_EQ(f.manager->id(), "second");
    EXPECT_EQ(f.manager->queued(), 1u) << "the follower waits behind it";
    f.runFor(5);
    EXPECT_EQ(f.entries(), (std::vector<std::string>{"opened first", "closed first", "opened second", "closed second",
                                                      "opened follower", "closed follower"}));
    EXPECT_FALSE(f.manager->displayingTutorial());

    TutorialEngineFixture g;
    g.make(entry("a", "0", "type=\"time\"", "type=\"time\" levelTime=\"0.2\"", "showRepeatedly=\"true\""));
    g.startPlay();
    g.runFor(1.5);
    EXPECT_EQ(g.entries(), (std::vector<std::string>{"closed a"})) << "hidden while fading in";
}

// The companion opens over 0.75 s of the animation scheduler; a screenTap hide with tutorialTime 3 closes at the
// first time report past 3 s of reported time.
TEST(TutorialTiming, ScreenTapClosesOnTheFirstReportPastItsTime) {
    TutorialEngineFixture f;
    f.make(entry("t", "0", "type=\"time\" levelTime=\"0.5\"", "type=\"screenTap\" tutorialTime=\"3\"",
                 "showRepeatedly=\"true\" skitterbyPosition=\"lowerRight\""));
    double displayedAt = -1, closingReport = -1, lastOpenReport = -1;
    f.hub.addSingleCallEventListener(TutorialTimeEvent::TUTORIAL_TIME_EVENT, [&](const ViewEvent& e) {
        const double t = static_cast<const TutorialTimeEvent&>(e).tutorialTime();
        if (t == 0) displayedAt = f.now;
        if (f.find("t")->alive()) lastOpenReport = t;
        else if (closingReport < 0) closingReport = t;
        return false;
    });
    f.startPlay();
    f.runFor(6);
    ASSERT_GT(displayedAt, 0);
    EXPECT_NEAR(displayedAt, 0.5, 0.05) << "the first frame past 0.5 s of the frame clock";
    EXPECT_NEAR(f.when("opened t") - displayedAt, 0.75, 0.05);
    EXPECT_GT(closingReport, 3);
    EXPECT_LT(closingReport, 3 + 1.0 / 12 + 1e-9);
    EXPECT_LE(lastOpenReport, 3 + 1e-9);
    EXPECT_NE(f.when("closed t"), -1);
}

// Without tutorialTime the first time report comes while the companion still fades in, so only a tap on the
// blocker can close it: the handler and its blocker stay until then, and go with the hide.
TEST(TutorialTiming, ScreenTapWithoutTimeWaitsForTheTap) {
    TutorialEngineFixture f;
    f.make(entry("t", "0", "type=\"time\"", "type=\"screenTap\"", "showRepeatedly=\"true\""));
    f.startPlay();
    f.runFor(5);
    Tutorial* t = f.find("t");
    ASSERT_NE(f.when("opened t"), -1);
    EXPECT_EQ(f.when("closed t"), -1);
    auto* handler = dynamic_cast<TutorialScreenTapHandler*>(t->hideHandler());
    ASSERT_NE(handler, nullptr) << "nothing else holds the handler once its listeners have dropped";
    std::shared_ptr<ScreenBlocker> blocker = handler->blocker();
    ASSERT_NE(blocker, nullptr);
    platform::Touch touch(0, platform::TouchPhase::Ended, 10, 10);
    touch.setTarget(blocker);
    platform::TouchEvent tap({touch});
    blocker->dispatchEvent(tap);
    f.runFor(1);
    EXPECT_NE(f.when("closed t"), -1);
    EXPECT_EQ(t->hideHandler(), nullptr);
}

// A second firing of a display trigger queues nothing, and a hide before the display does not act on the tutorial.
TEST(TutorialFaults, SecondDisplayAndEarlyHideAreIgnored) {
    TutorialEngineFixture f;
    f.make(entry("t", "0", "type=\"time\"", "type=\"levelFinished\"", "showRepeatedly=\"true\"") +
           entry("early", "0", "type=\"time\" levelTime=\"1\"", "type=\"levelFinished\"", "showRepeatedly=\"true\""));
    f.hub.fireEvent(LevelFinishedEvent());
    f.startPlay();
    f.startPlay();
    ASSERT_EQ(f.manager->id(), "t");
    f.runFor(0.2);
    EXPECT_EQ(f.manager->queued(), 0u) << "neither the second start nor t's own time reports queue it again";
    f.runFor(1);
    Tutorial* early = f.find("early");
    EXPECT_EQ(early->stage(), Tutorial::Stage::Queued) << "the hide that came before its display left it alone";
    EXPECT_TRUE(early->alive());
    EXPECT_EQ(f.manager->queued(), 1u);
}

// A tutorial that closes while its own display runs (an invisible companion closed by its first time report) does
// not stall the queue.
TEST(TutorialFaults, AClosingDuringItsOwnDisplayMovesTheQueueOn) {
    TutorialEngineFixture f;
    f.make(entry("quick", "0", "type=\"time\"", "type=\"screenTap\"", "showRepeatedly=\"true\" skitterbyPosition=\"none\"") +
           entry("next", "0", "type=\"time\"", "type=\"levelFinished\"", "showRepeatedly=\"true\""));
    f.startPlay();
    EXPECT_EQ(f.entries(), (std::vector<std::string>{"opened quick", "closed quick"}));
    ASSERT_TRUE(f.manager->displayingTutorial());
    EXPECT_EQ(f.manager->id(), "next");
}

// forceClose drops the displayed tutorial at once; it stays on screen until its own hide, whose later close does
// not skip the tutorial shown meanwhile.
TEST(TutorialQueue, ForceCloseShowsTheNextAndTheLateCloseLeavesItInPlace) {
    TutorialEngineFixture f;
    f.make(entry("a", "0", "type=\"time\"", "type=\"screenTap\" tutorialTime=\"2\"", "showRepeatedly=\"true\"") +
           entry("b", "0", "type=\"time\"", "type=\"levelFinished\"", "showRepeatedly=\"true\"") +
           entry("c", "0", "type=\"time\"", "type=\"levelFinished\"", "showRepeatedly=\"true\""));
    f.startPlay();
    ASSERT_EQ(f.manager->id(), "a");
    EXPECT_TRUE(f.manager->forceClose());
    EXPECT_EQ(f.manager->id(), "b");
    f.runFor(1);
    EXPECT_TRUE(f.find("a")->isOpened()) << "still on screen";
    f.runFor(3);
    EXPECT_NE(f.when("closed a"), -1);
    EXPECT_EQ(f.manager->id(), "b") << "a's own close came after it was dropped";
}

// A hand-over keeps the companion where it is and changes only its text; the first tutorial's arrows go at once.
TEST(TutorialQueue, HandOverKeepsTheCompanion) {
    TutorialEngineFixture f;
    f.make(entry("a", "0", "type=\"time\"", "type=\"levelFinished\" transitions=\"true\"",
                 "showRepeatedly=\"true\" skitterbyPosition=\"lowerRight\"", "<arrow type=\"short\" screenX=\"10\" screenY=\"10\"/>") +
           entry("b", "0", "type=\"tutorialClosed\" openWhenClosed=\"a\" transitionsFrom=\"a\"", "type=\"levelFinished\"",
                 "showRepeatedly=\"true\""));
    f.startPlay();
    f.runFor(1);
    Tutorial* a = f.find("a");
    auto screen = a->screen();
    ASSERT_TRUE(screen->isOpened());
    EXPECT_EQ(screen->horizontal(), Tutorial::RIGHT);
    EXPECT_EQ(a->highlights().arrows().size(), 1u);
    f.hub.fireEvent(LevelFinishedEvent());
    EXPECT_TRUE(a->highlights().arrows().empty());
    EXPECT_EQ(f.manager->id(), "b");
    EXPECT_EQ(f.find("b")->screen(), screen) << "the same companion, still right";
    EXPECT_EQ(f.entries(), (std::vector<std::string>{"opened a", "closed a", "opened b"})) << "an open companion opens at once";
}

// Arrows stand still while fading in and swing 10 px along their direction once fully visible; a hide during the
// fade-in ends that chain, and nothing runs on after the arrows are gone.
TEST(TutorialHighlights, SwingOnlyWhenVisibleAndAHideDuringTheFadeInEndsTheChain) {
    TutorialEngineFixture f;
    f.make(entry("a", "0", "type=\"time\"", "type=\"levelFinished\"", "showRepeatedly=\"true\"",
                 "<arrow type=\"short\" screenX=\"100\" screenY=\"50\" rotation=\"90\"/>"));
    f.startPlay();
    TutorialHighlights& h = f.find("a")->highlights();
    ASSERT_EQ(h.arrows().size(), 1u);
    const auto& arrow = h.arrows()[0];
    EXPECT_NEAR(arrow.direction.x, 0, 1e-9);
    EXPECT_NEAR(arrow.direction.y, -1, 1e-9) << "90 degrees turns it a quarter counter-clockwise: up";
    f.runFor(0.08);
    EXPECT_EQ(h.phase(), TutorialHighlights::Phase::FadingIn);
    EXPECT_DOUBLE_EQ(arrow.image->y(), 50);
    f.runFor(0.25);
    EXPECT_EQ(h.phase(), TutorialHighlights::Phase::Swinging) << "a full fade takes 0.25 s at 24 steps a second";
    EXPECT_DOUBLE_EQ(arrow.image->alpha(), 1);
    f.runFor(0.1);
    EXPECT_LT(arrow.image->y(), 50) << "first upwards";
    EXPECT_GE(arrow.image->y(), 40);

    // Again, hidden half-way through the fade-in.
    TutorialEngineFixture g;
    g.make(entry("b", "0", "type=\"time\"", "type=\"time\" levelTime=\"0.1\"", "showRepeatedly=\"true\"",
                 "<arrow type=\"short\" screenX=\"100\" screenY=\"50\"/>"));
    g.startPlay();
    TutorialHighlights& k = g.find("b")->highlights();
    g.runFor(0.15);
    ASSERT_FALSE(g.find("b")->alive());
    g.runFor(1.5);
    EXPECT_TRUE(k.arrows().empty());
    EXPECT_EQ(k.phase(), TutorialHighlights::Phase::Done);
    EXPECT_EQ(Time::i().deferredProcesses().size(), 0) << "no chain runs on";
}

} // namespace
} // namespace zarrow::testing
