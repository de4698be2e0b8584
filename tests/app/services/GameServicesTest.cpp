/*
 * Checks the queue that carries scores and achievements to the game services. Commands are stored
 * first, sent one at a time, removed when accepted, and moved behind the others when refused or
 * left unanswered. The scripted extension records each request and answers only when told to,
 * while a manual clock and hand-fed frame time drive the timeout and the retry. Each call of
 * android() replaces both the extension and the services, so pointers and references from an
 * earlier call must not be used.
 */
#include "support/AppFixture.h"
#include "support/NativeScripted.h"

#include "foundation/DeferredProcessManager.h"
#include "foundation/Time.h"
#include "logic/LevelSummaryVO.h"
#include "platform/core/Clock.h"
#include "platform/device/KeyValueStore.h"
#include "services/AndroidExternalGameServices.h"
#include "services/GameServiceCommand.h"
#include "services/GoogleGameServices.h"
#include "services/PointsLeaderboard.h"
#include "util/OneShotTimer.h"

namespace zarrow::test {
namespace {

using platform::ObjectValue;

class GameServicesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Commands name the board TotalScore; this setting supplies the id LB1 that the extension
        // is actually asked for.
        platform::Settings::i().set(GoogleGameServices::LEADERBOARD_SETTING, "LB1");
    }
    // The Android services over a scripted extension, signed in when asked.
    AndroidExternalGameServices& android(bool signedIn) {
        auto extension = std::make_unique<ScriptedGameServices>();
        // Kept as a plain pointer before ownership moves to the installed extension, so that tests
        // can still script answers and read requests.
        m_extension = extension.get();
        m_extension->signedIn = signedIn;
        platform::GameServicesExtension::install(std::move(extension));
        auto services = std::make_unique<AndroidExternalGameServices>();
        AndroidExternalGameServices* made = services.get();
        ZarrowExternalGameServices::install(std::move(services));
        made->init();
        return *made;
    }
    platform::KeyValueStore& store() { return platform::KeyValueStore::getLocal("Zarrow"); }
    ObjectValue stored() { return GameServiceCommandsQueue::readCommands(); }
    // A second of frame time for the deferred retry.
    void second() { Time::i().deferredProcesses().update(1.01); }

    ScriptedGameServices* m_extension = nullptr;
    // Time stands still unless a test advances it, so the answer timeout cannot run out by itself.
    platform::ScopedManualClock m_clock;
};

TEST_F(GameServicesTest, TheBaseDeliversEveryCommandAtOnceAndTheTotalScoreSumsTheLevels) {
    const std::vector<LevelSummaryVO> levels{{1, 3, 100, {}}, {2, 2, 250, {}}, {3, 0, 0, {}}};
    PointsLeaderboard::uploadPointsLeaderboard(levels);
    PointsLeaderboard::uploadPointsLeaderboard({});
    ZarrowExternalGameServices::instance().queueAchievementUnlock("a1");
    EXPECT_EQ(stored(), ObjectValue::array()) << "each command went at once";
    // The record remains with an empty list, so a delivered queue differs from one that was never
    // written.
    EXPECT_TRUE(store().get("GSCommands").contains("commands"));

    AndroidExternalGameServices& services = android(true);
    // The level scores add up to 100 + 250 + 0 = 350, sent as one submission.
    PointsLeaderboard::uploadPointsLeaderboard(levels);
    EXPECT_EQ(m_extension->asked(), std::vector<std::string>{"score LB1 350"});
    m_extension->answer(true);
    // A score of 0 is still sent. The earlier 350 was accepted and has left the queue, so there is
    // nothing for it to be merged with.
    services.queueScoreSubmit("TotalScore", 0);
    EXPECT_EQ(m_extension->asked().back(), "score LB1 0");
}

// A refused command goes behind the other, so score, unlock and score are tried in turn, each
// after a second. An acceptance needs no wait: the next command goes out within the same answer.
TEST_F(GameServicesTest, RefusedCommandsTakeTurnsOnceASecondAndAllGoOnceAccepted) {
    AndroidExternalGameServices& services = android(true);
    services.queueScoreSubmit("TotalScore", 10);
    services.queueAchievementUnlock("CgkI_a");
    EXPECT_EQ(m_extension->asked(), std::vector<std::string>{"score LB1 10"}) << "one under way at a time";
    m_extension->answer(false);
    EXPECT_EQ(m_extension->asked().size(), 1u) << "the retry waits a second";
    second();
    EXPECT_EQ(m_extension->asked().back(), "unlock CgkI_a");
    m_extension->answer(false);
    second();
    EXPECT_EQ(m_extension->asked().back(), "score LB1 10");
    m_extension->answer(true);
    EXPECT_EQ(m_extension->asked().back(), "unlock CgkI_a");
    m_extension->answer(true);
    EXPECT_EQ(stored(), ObjectValue::array());
}

// Commands for the same target merge while they wait: 300 stays when 200 arrives and gives way to
// 350, and the second unlock of the same achievement adds nothing.
TEST_F(GameServicesTest, ABoardKeepsItsHighestScoreAnAchievementOneUnlockAndSignedOutNothingCycles) {
    AndroidExternalGameServices& services = android(false);
    services.queueScoreSubmit("TotalScore", 300);
    services.queueScoreSubmit("TotalScore", 200);
    services.queueScoreSubmit("TotalScore", 350);
    services.queueAchievementUnlock("CgkI_a");
    services.queueAchievementUnlock("CgkI_a");
    // The stored command keeps the name TotalScore, not LB1; the board id is looked up only when
    // the command is sent.
    EXPECT_EQ(stored(), (ObjectValue{{{"type", "leaderboard"}, {"leaderboard", "TotalScore"}, {"score", 350}},
                                     {{"type", "achievement"}, {"achievement", "CgkI_a"}}}));
    for (int k = 0; k < 5; ++k) second();
    EXPECT_TRUE(m_extension->requests.empty()) << "signed out, nothing is tried";
    m_extension->signInAnswer = true;
    services.signIn(nullptr, nullptr);
    // Only the score has been asked for, because the unlock waits until the score is answered.
    EXPECT_EQ(m_extension->asked(), (std::vector<std::string>{"score LB1 350"})) << "a sign-in lets the list go";
}

TEST_F(GameServicesTest, ACommandWithoutAnAnswerTimesOutAndItsLateAnswerChangesNothing) {
    AndroidExternalGameServices& services = android(true);
    services.queueAchievementUnlock("CgkI_a");
    services.queueAchievementUnlock("CgkI_b");
    // At 29,000 ms the command is still waiting; the further 1,000 ms reach the limit of 30,000 ms
    // and count as a failure.
    m_clock->advance(29'000);
    OneShotTimer::pollAll();
    EXPECT_TRUE(services.commands().underWay());
    m_clock->advance(1'000);
    OneShotTimer::pollAll();
    EXPECT_FALSE(services.commands().underWay()) << "30 s without an answer count as a failure";
    second();
    EXPECT_EQ(m_extension->asked().back(), "unlock CgkI_b");
    m_extension->answer(true);  // the late answer of the first
    EXPECT_TRUE(services.commands().underWay()) << "the second is still waiting for its own answer";
    // Neither command was accepted in time, so both must still be stored; dropping one on the late
    // answer could lose the wrong command.
    EXPECT_EQ(stored().size(), 2u);
}

TEST_F(GameServicesTest, StoredCommandsOfAnEarlierRunGoFirstAndDamagedOnesAreDropped) {
    struct Case {
        const char* what;
        ObjectValue stored;
        std::vector<std::string> asked;
    };
    // In the second case an unknown type, a bare number and a leaderboard entry with no board and
    // a text score are all dropped, and the sound entry after them still goes first. Where the
    // list or the whole record has the wrong type, the queue starts empty and the new command goes
    // first.
    const Case cases[] = {
        {"an earlier run's", ObjectValue{{"commands", {{{"type", "achievement"}, {"achievement", "old"}}}}},
         {"unlock old"}},
        {"unknown types", ObjectValue{{"commands", {{{"type", "quest"}}, 7, {{"type", "leaderboard"}, {"score", "x"}},
                                                    {{"type", "achievement"}, {"achievement", "next"}}}}},
         {"unlock next"}},
        {"no list", ObjectValue{{"commands", "all"}}, {"unlock new"}},
        {"no record", ObjectValue("GSCommands"), {"unlock new"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AndroidExternalGameServices& services = android(true);
        // Written after the services were set up, so the test relies on the record being read when
        // a command is queued.
        store().set("GSCommands", c.stored);
        store().flush();
        // Damaged records may be reported on the error stream; the text is captured only to keep
        // the test output quiet.
        testing::internal::CaptureStderr();
        services.queueAchievementUnlock("new");
        testing::internal::GetCapturedStderr();
        ASSERT_FALSE(m_extension->asked().empty());
        EXPECT_EQ(m_extension->asked()[0], c.asked[0]);
        m_extension->answer(true);
        m_extension->answer(true);
        EXPECT_TRUE(store().get("GSCommands")["commands"].is_array());
    }
}

TEST_F(GameServicesTest, TheSkippedSignInSucceedsAtOnceAndTheMenuRoadSignsInAgain) {
    AndroidExternalGameServices& services = android(false);
    AndroidExternalGameServices::setSkipLogin(true);
    int successes = 0;
    services.signIn([&] { ++successes; }, nullptr);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(m_extension->signIns, 0);
    EXPECT_FALSE(services.isSignedIn());
    // The menu clears the skip flag and really signs in, so the count of sign-ins goes from 0 to
    // 1.
    services.showMainScreen([&] { ++successes; }, nullptr);
    EXPECT_EQ(successes, 2) << "at once, not when the menu closes";
    EXPECT_FALSE(AndroidExternalGameServices::skipLogin());
    EXPECT_EQ(m_extension->signIns, 1);

    // Without the extension, sign-in still answers: start-up waits for it.
    platform::GameServicesExtension::install(nullptr);
    AndroidExternalGameServices bare;
    bare.init();
    std::string reason;
    bare.signIn(nullptr, [&](const std::string& why) { reason = why; });
    EXPECT_EQ(reason, "not supported");
    int failures = 0;
    // Without an extension each request must still end in its failure callback, or a caller would
    // wait forever. The success callbacks may be null.
    bare.submitScore("TotalScore", 1, nullptr, [&] { ++failures; });
    bare.unlockAchievement("a", nullptr, [&] { ++failures; });
    EXPECT_EQ(failures, 2);
}

} // namespace
} // namespace zarrow::test
