#pragma once

// A board model (BoardFixture's text grid) with the real level view facade over it: layers, camera, tile and piece
// views, the animation queue and the event hub, with the shipped view configuration. The gameplay atlases are the
// shipped ones of this build, either as they are (for pictures) or as their names over one blank page (fast).

#include "gameplay/support/BoardFixture.h"
#include "level/ShippedArt.h"

#include "foundation/Assets.h"
#include "foundation/Time.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/GameView.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/Scheduler.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::testing {

// The build folder: the test programs live in its tests/ folder.
inline std::filesystem::path viewBuildDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// The shipped content folder of this build.
inline std::filesystem::path shippedContentDirectory() {
    return viewBuildDirectory() / "contentAndroid" / "v1.65";
}

// Process-wide state back at its start before the board fixture sets its own up.
struct RegistryReset {
    RegistryReset() { platform::ResetRegistry::resetAll(); }
};

class ViewFixture : private RegistryReset, public BoardFixture {
public:
    explicit ViewFixture(bool realArt = false) {
        ShippedArt::registerGameplayAtlases(shippedContentDirectory(), realArt);
        ShippedArt::applyViewConfig(shippedContentDirectory());
    }
    ~ViewFixture() {
        GameResolver::clear();
        m_view.reset();
        platform::Scheduler::i().purge();
        ShippedArt::disposeGameplayAtlases();
        platform::ResetRegistry::resetAll();
    }

    // Builds the board of the grid and the level view over it, registered as the running level's view; the camera
    // becomes the model's processing window once it is initialised with initCamera().
    GameView& buildView(const std::string& grid) {
        build(grid);
        m_view = std::make_unique<GameView>();
        GameResolver::registerLevel(&model(), &controller, m_view.get());
        m_view->init();
        // The frame clock starts from here, not from the board's build.
        Time::i().update();
        return *m_view;
    }
    // The camera over the whole board, centred on its middle cell, as the model's window.
    void initCamera() {
        GameBoard& b = board();
        const int32_t cx = b.boardWidth() / 2 * Camera::TILE_WIDTH;
        const int32_t cy = b.boardHeight() / 2 * Camera::TILE_HEIGHT;
        m_view->camera()->init(b.boardHeight(), b.boardWidth(), {Waypoint(1, cx, cy)}, {});
        b.setBoundsDetector(m_view->camera());
    }
    GameView& view() { return *m_view; }
    // One frame of step seconds: the frame clock, the animation scheduler, then the view.
    void frame(double step = 1.0 / 60) {
        clock().advance(static_cast<int64_t>(step * 1000));
        Time::i().update();
        platform::Scheduler::i().advanceTime(step);
        m_view->update(Time::i().elapsedTime());
    }

private:
    std::unique_ptr<GameView> m_view;
};

} // namespace zarrow::testing
