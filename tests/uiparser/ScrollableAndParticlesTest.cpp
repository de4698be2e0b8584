/*
 * Checks a scrolling window over a list, and particle containers whose emission depends on being
 * on the stage. The scroll test runs several list heights and scroll values through one window
 * size, and the particle test advances the global scheduler by hand instead of waiting. Positions
 * are compared relative to the window or the container, because both classes keep an offset of
 * their own.
 */
#include "LayoutFixture.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "uiparser/ParticleContainer.h"
#include "uiparser/ScrollableComponent.h"

namespace zarrow::test {
namespace {

class ScrollableAndParticlesTest : public LayoutFixture {};

TEST_F(ScrollableAndParticlesTest, ScrollsByWholePixelsWithinTheOffset) {
    platform::Container parent;
    struct Case {
        // The window is 100 high, so a list of 300 can move by 200 and half of that gives -100.
        // With 301 the exact value would be -100.5, but whole pixels give -100. A list of 50 fits
        // and does not move, and scroll values are clamped to 0..1, so 1.7 gives -200 and -0.2
        // gives 0.
        double listHeight, scroll, drawnY;
    } cases[] = {{300, 0.5, -100}, {301, 0.5, -100}, {50, 0.7, 0}, {300, 1.7, -200}, {300, -0.2, 0}};
    for (const auto& c : cases) {
        auto list = std::make_shared<platform::Quad>(40, c.listHeight);
        list->setPosition(5, 20);
        list->setAlpha(0.8);
        parent.addChild(list);
        ScrollableComponent scroll(list, 40, 100);
        // The window's image sits directly below the list, which itself is made transparent.
        EXPECT_EQ(parent.getChildIndex(scroll.image().get()), parent.getChildIndex(list.get()) - 1);
        scroll.setVScroll(c.scroll);
        EXPECT_GE(scroll.vScroll(), 0);
        EXPECT_LE(scroll.vScroll(), 1);
        EXPECT_EQ(list->y() - scroll.position().y, c.drawnY) << c.listHeight << " " << c.scroll;
        EXPECT_EQ(list->alpha(), 0);
        // Disposal leaves the list at its scrolled place and with alpha 0; the earlier 0.8 is not
        // restored.
        scroll.dispose();
        EXPECT_EQ(list->y() - 20, c.drawnY);
        EXPECT_EQ(list->alpha(), 0);
        parent.removeChildren();
    }
}

TEST_F(ScrollableAndParticlesTest, ParticlesRunOnlyOnTheStage) {
    auto a = atlas();
    platform::Stage stage(100, 100);
    auto pc = std::make_shared<ParticleContainer>(
        "<particleEmitterConfig><maxParticles value='50'/><particleLifeSpan value='5'/><duration value='2'/>"
        "</particleEmitterConfig>",
        a->getTexture("spark"));
    EXPECT_FALSE(platform::Scheduler::i().contains(pc->particleSystem().get()));
    stage.addChild(pc);
    EXPECT_TRUE(pc->particleSystem()->isEmitting());
    // Emission lasts 2 s, so it is over at 2.5 s. Particles have a life span of 5 s, so the count
    // of zero further down comes from leaving the stage, not from their age. Adding the container
    // again starts a new run.
    platform::Scheduler::i().advanceTime(2.5);
    EXPECT_FALSE(pc->particleSystem()->isEmitting());
    pc->removeFromParent();
    EXPECT_EQ(pc->particleSystem()->numParticles(), 0);
    EXPECT_FALSE(platform::Scheduler::i().contains(pc->particleSystem().get()));
    stage.addChild(pc);
    EXPECT_TRUE(pc->particleSystem()->isEmitting());

    auto endless = std::make_shared<ParticleContainer>(
        "<particleEmitterConfig><maxParticles value='5'/><duration value='-1'/></particleEmitterConfig>",
        a->getTexture("spark"));
    stage.addChild(endless);
    // A duration of -1 sets no end, so even 1000 s later this system is still emitting.
    platform::Scheduler::i().advanceTime(1000);
    EXPECT_TRUE(endless->particleSystem()->isEmitting());
    pc->dispose();
    EXPECT_FALSE(platform::Scheduler::i().contains(pc->particleSystem().get()));
}

TEST_F(ScrollableAndParticlesTest, MoveEmitterKeepsTheContainerWhereItFirstWent) {
    auto a = atlas();
    ParticleContainer pc("<particleEmitterConfig/>", a->getTexture("spark"), true);
    // The first setX places the container at 100, and later calls move just the emitter: 130 gives
    // 30 and 90 gives -10. The container's x() still reports the requested value, so the base
    // class getter is called by name to see the real position.
    for (auto [x, emitter] : {std::pair{100.0, 0.0}, {130.0, 30.0}, {90.0, -10.0}}) {
        pc.setX(x);
        EXPECT_EQ(pc.DisplayObject::x(), 100);
        EXPECT_EQ(pc.particleSystem()->emitterX(), emitter);
        EXPECT_EQ(pc.x(), x);
    }
    ParticleContainer still("<particleEmitterConfig/>", a->getTexture("spark"), false);
    still.setX(40);
    EXPECT_EQ(still.DisplayObject::x(), 40);
    EXPECT_EQ(still.particleSystem()->emitterX(), 0);
}

} // namespace
} // namespace zarrow::test
