#include "support/AppFixture.h"

#include "loading/LoadingScreen.h"
#include "platform/display/Bitmap.h"
#include "platform/display/SoftwareRenderer.h"

#include <cmath>
#include <numbers>
#include <string>

namespace zarrow::test {
namespace {

class LoadingScreenTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        m_root = startEngine();
        Zarrow::i().initViewHolders(m_root);
    }
    platform::Bitmap render(const LoadingScreen& screen) const {
        return platform::SoftwareRenderer::renderTree(*screen.ui(), 1136, 640);
    }
    // The face's centre and radius on screen, from the face part.
    struct Face {
        double x, y, r;
    };
    static Face face(const LoadingScreen& screen) {
        const auto base = screen.part("clockBase");
        const auto b = base->getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2, b.width / 2};
    }
    // Lit face (warm, bright) or shadow (dark) at a clock angle, degrees clockwise from twelve.
    static bool filledAt(const platform::Bitmap& picture, const Face& f, double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        const auto x = static_cast<int32_t>(std::lround(f.x + std::sin(a) * f.r * 0.55));
        const auto y = static_cast<int32_t>(std::lround(f.y - std::cos(a) * f.r * 0.55));
        const uint32_t argb = picture.getPixel32(x, y);
        const int red = (argb >> 16) & 0xff;
        const int blue = argb & 0xff;
        return red > 180 && blue < 140;
    }

    std::shared_ptr<platform::Container> m_root;
};

// The face lights up behind the hand: both halves, all the way round, and never back.
TEST_F(LoadingScreenTest, TheFaceFillsBehindTheHandInBothHalves) {
    LoadingScreen screen;
    ASSERT_NE(screen.part("clockBase"), nullptr) << "the built-in loading layout did not load";
    const Face f = face(screen);
    struct Case {
        double progress;
        const char* golden;  // a picture of the whole screen, or none
    };
    const Case cases[] = {{0, nullptr},       {0.2, nullptr}, {0.45, nullptr}, {0.5, "loading_clock_half"},
                          {0.6, nullptr},     {0.75, "loading_clock_three_quarters"}, {0.95, nullptr},
                          {1, "loading_clock_full"}};
    for (const Case& c : cases) {
        screen.setProgress(c.progress);
        const platform::Bitmap picture = render(screen);
        // Sample away from the two edges of the lit sector, where anti-aliasing blurs.
        for (double angle = 10; angle < 360; angle += 20) {
            const double swept = c.progress * 360;
            if (std::abs(angle - swept) < 8) continue;
            EXPECT_EQ(filledAt(picture, f, angle), angle < swept)
                << "progress " << c.progress << ", clock angle " << angle;
        }
        if (c.golden) expectMatchesAppGolden(picture, c.golden);
    }
}

TEST_F(LoadingScreenTest, ALowerProgressDoesNotTurnTheClockBack) {
    LoadingScreen screen;
    ASSERT_NE(screen.part("clockBase"), nullptr);
    const Face f = face(screen);
    screen.setProgress(0.7);
    screen.setProgress(0.3);
    EXPECT_DOUBLE_EQ(screen.lastShownProgress(), 0.7);
    EXPECT_TRUE(filledAt(render(screen), f, 230)) << "the left half stays lit";
    // The mapping of a later stage: 0.4 + 0.5 x 0.8 = 0.8 moves on from 0.7.
    screen.partialLoad(0.4, 0.5);
    screen.setProgress(0.8);
    EXPECT_DOUBLE_EQ(screen.lastShownProgress(), 0.8);
}

} // namespace
} // namespace zarrow::test
