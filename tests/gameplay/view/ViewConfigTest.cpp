// The view configuration sets the animation timings and the swipe buffer; a bad value is named and left alone.
#include "gameplay/core/View/Board/Actions/MakePieceFall.h"
#include "gameplay/core/View/Board/Actions/MatchPiece.h"
#include "gameplay/core/View/Board/Actions/SwapPieces.h"
#include "gameplay/core/View/Board/Animations/IntroducePieceAnimation.h"
#include "gameplay/core/View/Board/Tiles/TileInput.h"
#include "gameplay/core/View/ViewConfig.h"
#include "platform/core/ResetRegistry.h"
#include "platform/object/XmlElement.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

// The cases below cut and replace pieces of this text by exact match, so a changed value here must
// be changed in their search strings too.
const std::string SHIPPED = R"(<view-config width="760" height="580">
  <start-animation groups-delay="0.125" per-jewel-fadein-time="0.25"/>
  <swap duration="0.15"/>
  <piece-fall row-time="0.125" percentage-completion-before-unlocking-next-animations="0.6"/>
  <standard-match match-duration="0.25" percentage-completion-before-unlocking-next-animations="0.6"/>
  <piece-swap buffer-ios="10" buffer-web="14"/>
</view-config>)";

// The settings are static and outlive a test, so they are reset before and after each one.
class ViewConfigTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetRegistry::resetAll(); }
    void TearDown() override { platform::ResetRegistry::resetAll(); }
    // Applies the XML and returns what was logged to stderr meanwhile. Capture starts after
    // parsing, so the text holds only what the configuration step wrote.
    std::string read(const std::string& xml) {
        platform::XmlDocument doc = platform::XmlDocument::parse(xml, "viewConfig.xml");
        ::testing::internal::CaptureStderr();
        ViewConfig::config(doc.root(), "viewConfig.xml");
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(ViewConfigTest, TheShippedFileSetsEveryTiming) {
    EXPECT_EQ(read(SHIPPED), "");
    EXPECT_EQ(IntroducePieceAnimation::groupDelay(), 0.125);
    // The file gives a time and the animation keeps a speed: 1 / 0.25 = 4.
    EXPECT_EQ(IntroducePieceAnimation::fadeSpeed(), 4);
    EXPECT_EQ(SwapPieces::duration(), 0.15);
    EXPECT_EQ(MakePieceFall::rowTime(), 0.125);
    EXPECT_EQ(MakePieceFall::completion(), 0.6);
    EXPECT_EQ(MatchPiece::matchDuration(), 0.25);
    EXPECT_EQ(MatchPiece::completion(), 0.6);
    EXPECT_EQ(TileInput::BUFFER_IOS, 10);
    EXPECT_EQ(TileInput::BUFFER_WEB, 14);
}

TEST_F(ViewConfigTest, ABadValueIsLoggedByNameAndTheValueInForceHolds) {
    struct Case {
        std::string from, to, logged;
    };
    // Each case spoils one setting. Trailing letters spoil a number, a row time of zero is out of
    // range just as a negative duration is, and a missing element is told apart from a missing
    // attribute.
    const std::vector<Case> cases{
        {R"(duration="0.15")", R"(duration="fast")", "swap@duration: not a number"},
        {R"(duration="0.15")", R"(duration="0.15s")", "swap@duration: not a number"},
        {R"(duration="0.15")", R"(duration="-1")", "swap@duration: out of range"},
        {R"(<swap duration="0.15"/>)", "", "swap@duration: missing element"},
        {R"(duration="0.15")", "", "swap@duration: missing value"},
        {R"(row-time="0.125")", R"(row-time="0")", "piece-fall@row-time: out of range"},
        {R"(buffer-ios="10")", R"(buffer-ios="10.5")", "piece-swap@buffer-ios: not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Without this, values read in the previous round would still be in force.
        platform::ResetRegistry::resetAll();
        std::string xml = SHIPPED;
        // If the search text is not in the XML, find gives npos and replace throws, so a stale
        // case cannot pass unnoticed.
        xml.replace(xml.find(c.from), c.from.size(), c.to);
        const std::string log = read(xml);
        EXPECT_NE(log.find("viewConfig.xml: " + c.logged), std::string::npos) << log;
    }
    // The built-in values were in force each time.
    EXPECT_EQ(TileInput::BUFFER_IOS, 0);
    // The last case spoiled only buffer-ios, so the swap duration was still read from its XML.
    EXPECT_EQ(SwapPieces::duration(), 0.15);
    // Puts the default back, so that the check below compares against it and not against a value
    // left by the loop.
    platform::ResetRegistry::resetAll();
    const std::string good = R"(duration="0.15")";
    // The edit is made on a temporary copy, which keeps SHIPPED whole; the offset found in SHIPPED
    // fits the copy because the texts are equal.
    read(std::string(SHIPPED).replace(SHIPPED.find(good), good.size(), R"(duration="x")"));
    EXPECT_EQ(SwapPieces::duration(), SwapPieces::DEFAULT_DURATION);
}

} // namespace
} // namespace zarrow::testing
