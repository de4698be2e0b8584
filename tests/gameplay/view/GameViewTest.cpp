// The level view facade's life: its layers in the level container, repeated builds and teardowns.
#include "gameplay/support/ViewFixture.h"

#include "Zarrow.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Tiles/MagicFlowEvent.h"
#include "platform/display/Container.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

TEST(GameViewFacade, IsTheRunningLevelsOnlyWhileRegistered) {
    GameResolver::clear();
    EXPECT_EQ(GameView::current(), nullptr);
    GameView view;
    GameResolver::registerLevel(nullptr, nullptr, &view);
    EXPECT_EQ(GameView::current(), &view);
    EXPECT_FALSE(view.hasGui());
    EXPECT_FALSE(view.allPiecesStatic()) << "no piece views yet";
    GameResolver::clear();
    EXPECT_EQ(GameView::current(), nullptr);
}

TEST(GameViewFacade, BuildingAgainKeepsOneLayerTreeAndTeardownsAfterTheFirstDoNothing) {
    {
        // The fixture starts from a clean process, the central object included: the holders come after it.
        ViewFixture fixture;
        auto root = std::make_shared<platform::Container>();
        Zarrow::i().initViewHolders(root);
        GameView& view = fixture.buildView(".r .y\n.c .g");
        platform::Container& holder = *Zarrow::i().gameHolder();
        EXPECT_EQ(holder.numChildren(), 1);
        view.init();
        EXPECT_EQ(holder.numChildren(), 1);
        EXPECT_EQ(holder.getChildAt(0).get(), view.layers());
        EXPECT_TRUE(view.hasGui());
        // The model's flood reaches the view's hub.
        int32_t flooded = -1;
        view.eventHub()->addSingleCallEventListener(MagicFlowEvent::TILE_FLOODED_EVENT, [&](const ViewEvent& e) {
            flooded = static_cast<const MagicFlowEvent&>(e).tileId();
            return true;
        });
        view.fireTileFlooded(7);
        EXPECT_EQ(flooded, 7);
        for (int i = 0; i < 3; ++i) view.dispose();
        EXPECT_EQ(holder.numChildren(), 0);
        EXPECT_FALSE(view.hasGui());
    }
    Zarrow::resetForTests();
}

} // namespace
} // namespace zarrow::testing
