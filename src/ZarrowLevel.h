#pragma once

#include "progress/LevelVO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

class AnimatedPieceValidator;
class BinaryLevelData;
class ControllerManager;
class Flow;
class GameView;
class LevelAssetsLoader;
class Loader;
class ModelManager;

// The running level: its model, view facade and controller, made when it is constructed and registered as the
// running level before them; `init` decodes the level file, loads the level's assets, lets the model learn the
// opened chests, builds the view and then sets the controller up. Alive from then until it is disposed; stepped
// (controller, then view) by the central per-frame update while alive. Disposing twice is harmless.
class ZarrowLevel {
public:
    explicit ZarrowLevel(LevelVO level);
    virtual ~ZarrowLevel();
    ZarrowLevel(const ZarrowLevel&) = delete;
    ZarrowLevel& operator=(const ZarrowLevel&) = delete;

    virtual const LevelVO& levelData() const { return m_levelData; }
    virtual bool alive() const { return m_alive; }
    // Controller, then view, with the same step; nothing until alive.
    virtual void update(double step);
    // A file that cannot be decoded, or assets that cannot be had, end on the loader's error road.
    virtual void init(const std::vector<uint8_t>& levelFile, Loader& loader, std::function<void()> onDisplayed);
    virtual void dispose();

    ModelManager* model() const { return m_model.get(); }
    GameView* view() const { return m_view.get(); }
    Flow* flow() const { return m_flow.get(); }
    ControllerManager* controller() const { return m_controller.get(); }
    const std::string& mode() const { return m_mode; }
    // A booster was activated in this level (what the level's end reports).
    void noteBoostSelected() { m_boostSelected = true; }
    bool boostSelected() const { return m_boostSelected; }
    LevelAssetsLoader* levelAssetsLoader() const { return m_levelLoader.get(); }

    // Makes the level object of a definition and registers it as the central object's running level. Tests may set
    // another maker (null restores the default).
    using Factory = std::function<std::shared_ptr<ZarrowLevel>(const LevelVO& level)>;
    static void setFactory(Factory factory);
    static std::shared_ptr<ZarrowLevel> make(const LevelVO& level);

protected:
    // A level object without model, view or controller (a stand-in for tests).
    struct Bare {};
    ZarrowLevel(LevelVO level, Bare);

private:
    void onLevelAssetsLoaded();
    void onModelInitiated();

    std::unique_ptr<BinaryLevelData> m_xml;
    std::unique_ptr<ModelManager> m_model;
    std::unique_ptr<GameView> m_view;
    std::shared_ptr<Flow> m_flow;
    std::unique_ptr<ControllerManager> m_controller;
    std::unique_ptr<AnimatedPieceValidator> m_validator;
    LevelVO m_levelData;
    std::function<void()> m_onLevelDisplayed;
    bool m_alive = false;
    std::unique_ptr<LevelAssetsLoader> m_levelLoader;
    std::string m_mode;
    // The asynchronous answers of the start-up check that the level still holds its parts.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
    bool m_boostSelected = false;
};

} // namespace zarrow
