/*
 * Checks how a book's progress file becomes level records, and how that file is fetched. The first
 * tests hand BOOK straight to read() and then ask for levels, whose regions, pregame values,
 * stories and puzzles are compared with the XML. The loading tests go through init() instead, with
 * a content service that keeps the callbacks until the test answers or fails the request. That gap
 * lets them look at a Progress before its file arrives, and destroy one while its request is still
 * open.
 */
#include "progress/GameMode.h"
#include "progress/LevelVO.h"
#include "progress/Progress.h"
#include "progress/ProgressContent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zarrow {
namespace {

// A book as shipped: byte-order mark, comments, levels out of index order, index 0 repeating index 1.
const std::string BOOK = "\xEF\xBB\xBF" R"(<?xml version="1.0" encoding="utf-8"?>
<progress>
  <countries>
    <country id="meadow"/>
    <!-- the second region -->
    <country id="harbour"/>
  </countries>
  <levels>
    <level index="3" mode="pets" countryID="harbour" file="levels/[VERSION]/l3_[VERSION].bel"
           prizeAsset="content/v[VERSION]/progress/winObjects/[HRES]lantern">
      <pregame>
        <score>12000</score>
        <loseCondition>Moves</loseCondition>
        <loseLimit>25</loseLimit>
        <booster1>disabled</booster1>
        <booster2>Enabled</booster2>
        <booster3>on</booster3>
        <mode>pets</mode>
        <modeGoal>3 pets</modeGoal>
      </pregame>
    </level>
    <level index="0" mode="magic" countryID="meadow" file="levels/l1.bel"><pregame/></level>
    <level index="1" mode="magic" countryID="meadow" file="levels/l1.bel">
      <pregame><modeGoal></modeGoal></pregame>
    </level>
    <level index="2" mode="potions" countryID="nowhere" file="levels/l2.bel">
      <pregame><mode>elixir</mode><modeGoal>x</modeGoal></pregame>
      <story path="story/v[VERSION]/scene2/">
        <background file="bg.png" layer="0"/>
        <object file="tree.png" layer="2"/>
        <object file="cat.png"/>
        <unlocked file="door.png" layer="5"/>
        <caption>story.id.2</caption>
      </story>
    </level>
    <level index="4" countryID="meadow">
      <puzzle id="Puzzle01" picture="puzzles/v[VERSION]/[PLATFORM]/[HRES]p1.png" rows="3" cols="4.9" enabled="2">
        <caption>puzzle.caption</caption>
      </puzzle>
    </level>
    <level index="5"><pregame/><puzzle/></level>
  </levels>
</progress>
)";

std::unique_ptr<Progress> book() {
    auto progress = std::make_unique<Progress>();
    // The text is handed over directly, so these tests need no content service installed.
    progress->read(BOOK, "progress.xml");
    return progress;
}

TEST(Progress, FindsLevelsByTheirIndexAttributeAndCountsEveryElement) {
    const auto owner = book();
    const Progress& progress = *owner;
    EXPECT_TRUE(progress.ready());
    // The six elements carry the indexes 0 to 5. Index 0 repeats the file of index 1 and still
    // counts, so the total is one more than the highest index.
    EXPECT_EQ(progress.getTotalNumberOfLevels(), 6);
    EXPECT_TRUE(progress.hasLevel(0));
    EXPECT_FALSE(progress.hasLevel(6));
    EXPECT_FALSE(progress.getLevel(6));

    const auto level = progress.getLevel(3);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->index(), 3);
    EXPECT_EQ(level->mode(), LevelVO::MODE_PETS);
    EXPECT_EQ(level->file(), "levels/1.65/l3_[VERSION].bel") << "only the first marker is replaced";
    EXPECT_EQ(level->prizeAsset(), "content/v1.65/progress/winObjects/[HRES]lantern");
    ASSERT_TRUE(level->country());
    EXPECT_EQ(level->country()->id(), "harbour");
    EXPECT_FALSE(level->story());
    EXPECT_FALSE(level->puzzle());
    // Score and lose limit stay text, while the goal is the number at the start of "3 pets". Of
    // the boosters only Enabled counts as true, despite its capital; disabled and on are both
    // false.
    EXPECT_EQ(level->pregame(), PregameVO("12000", "Moves", "25", false, true, false, "pets", 3));
}

TEST(Progress, ReadsMissingAndOddValuesAsTheirDefaults) {
    const auto owner = book();
    const Progress& progress = *owner;
    EXPECT_EQ(progress.getLevel(1)->pregame().modeGoal(), 0) << "an empty goal";
    EXPECT_EQ(progress.getLevel(0)->pregame(), PregameVO("", "", "", false, false, false, "", 0));

    // The level's mode attribute and the mode inside its pregame element are separate values, here
    // potions and elixir. The goal x has no leading number and becomes 0.
    const auto potions = progress.getLevel(2);
    EXPECT_EQ(potions->mode(), LevelVO::MODE_POTIONS);
    EXPECT_EQ(potions->pregame().mode(), GameMode::ELIXIRS);
    EXPECT_EQ(potions->pregame().modeGoal(), 0);
    EXPECT_FALSE(potions->country()) << "no region has the level's countryID";

    const auto noAttributes = progress.getLevel(4);
    EXPECT_EQ(noAttributes->mode(), "");
    EXPECT_EQ(noAttributes->file(), "");
}

TEST(Progress, BuildsStoryAndPuzzleRecordsAnewOnEveryCall) {
    const auto owner = book();
    const Progress& progress = *owner;
    const auto story = progress.getLevel(2)->story();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->path(), "story/v1.65/scene2/");
    EXPECT_EQ(story->background(), "bg.png");
    EXPECT_EQ(story->objects(), (std::vector<std::string>{"tree.png", "cat.png"}));
    EXPECT_EQ(story->unlocked(), "door.png");
    // One layer for each picture, in the order background, objects, unlocked. The cat has no layer
    // attribute and gets 0, which keeps the later entries in step with their pictures.
    EXPECT_EQ(story->layers(), (std::vector<int32_t>{0, 2, 0, 5}));
    EXPECT_EQ(story->caption(), "story.id.2");

    // The second argument is the number of extra pieces: the file enables 2, so 1 more gives the 3
    // expected below.
    const auto puzzle = progress.getLevel(4, 1)->puzzle();
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->id(), "Puzzle01");
    EXPECT_EQ(puzzle->picture(), "puzzles/v1.65/android_16_9/Iphone/p1.png");
    EXPECT_EQ(puzzle->rows(), 3);
    EXPECT_EQ(puzzle->cols(), 4) << "numbers are cut to integers";
    EXPECT_EQ(puzzle->total(), 12);
    EXPECT_EQ(puzzle->enabled(), 3) << "the extra pieces are added";
    EXPECT_EQ(puzzle->caption(), "puzzle.caption");
    // The first puzzle is still held at this point, so its address cannot be reused and differing
    // pointers do mean two records.
    EXPECT_NE(progress.getLevel(4)->puzzle(), puzzle);

    // An empty puzzle element still gives a record with default values; only a level without the
    // element, such as level 3, has none.
    const auto empty = progress.getLevel(5)->puzzle();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->id(), "");
    EXPECT_EQ(empty->total(), 0);
}

TEST(Progress, CountsEveryLevelOfALargeBook) {
    std::string text = "<progress><countries/><levels>";
    // Counting down puts index 120 first, so a lookup by position instead of by attribute would be
    // noticed.
    for (int i = 120; i >= 0; --i) text += "<level index=\"" + std::to_string(i) + "\"><pregame/></level>";
    text += "</levels></progress>";
    Progress progress;
    progress.read(text, "big.xml");
    EXPECT_EQ(progress.getTotalNumberOfLevels(), 121);
    EXPECT_EQ(progress.getLevel(120)->index(), 120);
}

// Content services that answer when the test says so.
class ScriptedContent : public ProgressContent {
public:
    std::string getPath(const std::string& logicalPath) override { return "cache/" + logicalPath; }
    // Only stores the callbacks, so nothing happens until the test calls answer() or fail().
    // Either one needs a request first, because calling an empty std::function throws. Both may be
    // called for the same request, as the last test does.
    void loadText(const std::string& path, TextCallback onText, TextCallback onError) override {
        requested = path;
        m_onText = std::move(onText);
        m_onError = std::move(onError);
    }
    void answer(const std::string& text) { m_onText(text); }
    void fail(const std::string& error) { m_onError(error); }

    std::string requested;

private:
    TextCallback m_onText;
    TextCallback m_onError;
};

class ProgressLoading : public ::testing::Test {
protected:
    void SetUp() override {
        auto content = std::make_unique<ScriptedContent>();
        m_content = content.get();
        ProgressContent::install(std::move(content));
    }
    void TearDown() override { ProgressContent::install(nullptr); }

    // The callbacks write into the fixture and not into the Progress, so the counts can still be
    // read after it is destroyed and add up over several of them.
    void start(Progress& progress) {
        progress.init(
            "Vellumar", [this] { ++completed; }, [this](const std::string& error) { errors.push_back(error); });
    }

    ScriptedContent* m_content = nullptr;
    int completed = 0;
    std::vector<std::string> errors;
};

TEST_F(ProgressLoading, ResolvesTheBooksPathAndIsReadyOnArrival) {
    Progress progress;
    start(progress);
    EXPECT_EQ(m_content->requested, "cache/content/v1.65/progress/Books/Vellumar/progress.xml");
    EXPECT_FALSE(progress.ready());
    EXPECT_FALSE(progress.getLevel(1)) << "no level before the file arrives";

    m_content->answer(BOOK);
    EXPECT_TRUE(progress.ready());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProgressLoading, ReportsFetchAndReadFailuresAndStaysNotReady) {
    // The empty string stands for a failed fetch. The second answer is not closed and cannot be
    // parsed, and the third is well formed but has the wrong root. Each pass has its own Progress
    // while the errors add up in this order, so errors[2] belongs to the wrong root.
    for (const std::string answer : {"", "<progress><levels>", "<book/>"}) {
        Progress progress;
        start(progress);
        if (answer.empty()) {
            m_content->fail("request failed: 404");
        } else {
            m_content->answer(answer);
        }
        EXPECT_FALSE(progress.ready()) << answer;
    }
    EXPECT_EQ(completed, 0);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "request failed: 404");
    EXPECT_THAT(errors[2], ::testing::HasSubstr("no progress element"));
}

TEST_F(ProgressLoading, IgnoresAnAnswerThatArrivesAfterTheProgressIsGone) {
    auto progress = std::make_unique<Progress>();
    start(*progress);
    // The content service still holds both callbacks after the Progress is destroyed. They must
    // notice that their owner is gone, or they would reach into freed memory, and they must not
    // call the test's own callbacks either. Success and failure are both tried, since each is a
    // separate function.
    progress.reset();
    m_content->answer(BOOK);
    m_content->fail("late");
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace zarrow
