#pragma once

// A level in the real window, played by the display's mouse: drags between neighbouring cells that the HUD leaves
// in reach, one move at a time on a board at rest.

#include "WindowFixture.h"
#include "support/TutorialsSeen.h"

#include "ZarrowLevel.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "level/LevelRunner.h"
#include "platform/core/RuntimeRandom.h"

#include <vector>

namespace zarrow::test {

class LevelWindowFixture : public WindowFixture {
protected:
    // Legal swaps a player can reach with the mouse: the HUD's top bar covers the board's first row.
    static std::vector<RunnerSwap> reachableSwaps(ZarrowLevel& level) {
        platform::DisplayEngine& engine = *platform::DisplayEngine::current();
        const platform::Rectangle topBar =
            LayoutParts::find(level.view()->gui()->hud().ui().get(), "topBar")->getBounds(engine.stage().get());
        const platform::Container& boardLayer = level.view()->layers()->board();
        std::vector<RunnerSwap> out;
        for (const CandidateSwap& c :
             LevelRunner::legalSwaps(level.model()->board(), level.controller()->userInputProcessor())) {
            const double top = boardLayer.y() + std::min(c.swap.y1, c.swap.y2) * Camera::TILE_HEIGHT;
            if (top - Camera::TILE_HEIGHT / 4 > topBar.y + topBar.height) out.push_back(c.swap);
        }
        return out;
    }
    // From the map of the current book on a fresh progress, as a player who has seen the tutorials, to the level's
    // first frame.
    void openLevel(platform::SdlWindow& window, int32_t number) {
        Zarrow& z = Zarrow::i();
        ASSERT_TRUE(pumpUntil(window, [&] { return mapShown(); }, 900));
        bool read = false;
        z.resetProgressFile([&] { read = true; });
        ASSERT_TRUE(pumpUntil(window, [&] { return read; }, 300));
        markShippedTutorialsShown(buildDirectory(), {"Vellumar", "Pavina"});
        platform::RuntimeRandom::i().seed(static_cast<uint64_t>(number));
        z.playLevel(number);
        ASSERT_TRUE(pumpUntil(window, [&] { return z.zarrowLevel() && z.zarrowLevel()->alive(); }, 900));
    }
    using WindowFixture::drag;
    // The pointer pressed on one cell's centre and let go on its neighbour's.
    void drag(ZarrowLevel& level, const RunnerSwap& swap, int frames) {
        const platform::Container& board = level.view()->layers()->board();
        auto cell = [&](int32_t x, int32_t y) {
            return at(board.x() + x * Camera::TILE_WIDTH, board.y() + y * Camera::TILE_HEIGHT);
        };
        WindowFixture::drag(cell(swap.x1, swap.y1), cell(swap.x2, swap.y2), frames);
    }
    // Move number `move` by a drag, once the board is at rest; nothing once the game has ended. Every drag made on a
    // board at rest is taken, whatever the machine's speed: the waits count frames.
    void playMove(platform::SdlWindow& window, ZarrowLevel& level, int32_t move) {
        ControllerManager& controller = *level.controller();
        ASSERT_TRUE(pumpUntil(window, [&] { return controller.boardAtRest() || controller.gameFinished(); }, 3000));
        if (controller.gameFinished()) return;
        const std::vector<RunnerSwap> swaps = reachableSwaps(level);
        ASSERT_FALSE(swaps.empty()) << "a board at rest without a swap has been reshuffled";
        const RunnerSwap swap = swaps.front();
        drag(level, swap, 4);
        pumpUntil(window, [&] { return controller.loseCondition()->getCount() >= move; }, 120);
        ASSERT_EQ(controller.loseCondition()->getCount(), move)
            << "swap " << swap.x1 << "," << swap.y1 << " to " << swap.x2 << "," << swap.y2;
    }
};

} // namespace zarrow::test
