/*
 * Shows and hides three board markers: a selection frame, an animated hint and a pointer target.
 * The constructor builds them hidden and puts them on the layers, and the other methods then just
 * move them and switch their visibility. The hint drives itself: hint starts a chain in which
 * hintStep picks a frame and defers its own next call, until the count runs out or a later hint
 * raises the generation.
 */
#include "gameplay/core/View/Board/HighlightManager.h"

#include "Constants.h"
#include "foundation/Assets.h"
#include "foundation/Time.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/PowerupInputProcessor.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"

#include <cmath>
#include <stdexcept>

namespace zarrow {

namespace {

std::shared_ptr<platform::TextureAtlas> atlas(const std::string& name) {
    std::shared_ptr<platform::TextureAtlas> a = Assets::getAtlas(name);
    if (!a) throw std::runtime_error("The highlights need the atlas " + name);
    return a;
}

// The pivot goes to the middle of the texture, so that place puts the marker's centre at the
// cell's pixel position.
std::shared_ptr<platform::Image> marker(const platform::TextureAtlas& a, const std::string& texture) {
    std::shared_ptr<platform::Texture> t = a.getTexture(texture);
    if (!t) throw std::runtime_error("The highlight texture " + texture + " is missing");
    auto image = std::make_shared<platform::Image>(t);
    image->setPivotX(t->width() / 2);
    image->setPivotY(t->height() / 2);
    image->setTouchable(false);
    image->setVisible(false);
    return image;
}

void place(platform::DisplayObject& object, int32_t column, int32_t row) {
    object.setPosition(BoardTilesManager::getPixelX(column), BoardTilesManager::getPixelY(row));
}

} // namespace

HighlightManager::HighlightManager() {
    std::shared_ptr<platform::TextureAtlas> gameplay = atlas(Atlas::GAMEPLAY);
    m_select = marker(*gameplay, "selectTile");
    auto frames = gameplay->getTextures("pieceHighlighted_");
    // Has to come before frames.front() is read for the pivot below.
    if (frames.empty()) throw std::runtime_error("The hint clip pieceHighlighted_ has no frames");
    m_hint = std::make_shared<platform::MovieClip>(frames, 24);
    m_hint->setPivotX(frames.front()->width() / 2);
    m_hint->setPivotY(frames.front()->height() / 2);
    m_hint->setTouchable(false);
    m_hint->setVisible(false);
    // The clip does not run by itself; hintStep sets its frames.
    m_hint->stop();
    m_target = marker(*atlas(Atlas::OBSTACLES), "selectVerrantHammerhead");
    // The layers are touched after all the art has loaded, so a constructor that throws leaves
    // nothing on them. Without layers the markers exist but have no parent, and the other methods
    // still work on them.
    if (Layers* layers = Layers::current()) {
        layers->highlighter().addChild(m_select);
        layers->highlighter().addChild(m_target);
        layers->hint().addChild(m_hint);
    }
}

HighlightManager::~HighlightManager() {
    m_select->removeFromParent(true);
    m_hint->removeFromParent(true);
    m_target->removeFromParent(true);
}

void HighlightManager::highlight(int32_t column, int32_t row, int32_t pieceId) {
    if (pieceId == -1) {
        m_select->setVisible(false);
        return;
    }
    place(*m_select, column, row);
    m_select->setVisible(true);
}

// The first step runs inside this call, so the count already includes the current elapsed time
// when hint returns.
void HighlightManager::hint(int32_t column, int32_t row) {
    place(*m_hint, column, row);
    m_hint->setCurrentFrame(1);
    m_hint->setAlpha(1);
    m_hint->setVisible(true);
    m_hintCount = 0;
    // Only the latest hint's steps run.
    hintStep(++m_hintGeneration);
}

void HighlightManager::hintStep(int32_t generation) {
    // A step deferred by an earlier hint carries an older number and ends its chain here;
    // otherwise two chains would both advance m_hintCount and the clip would run too fast.
    if (generation != m_hintGeneration) return;
    // The hint's frames are steps on the frame clock: they need no frame right after them.
    const platform::DisplayChanges::Timed timed;
    const double n = m_hint->numFrames();
    const double last = n - 1;
    m_hintCount += Time::i().elapsedTime() * 24;
    // Returning without deferring another step ends the chain. A clip of 10 frames stops at a
    // count of 60.
    if (m_hintCount >= 6 * n) {
        m_hint->setCurrentFrame(0);
        m_hint->setVisible(false);
        return;
    }
    // A clip of one frame has last = 0, which would divide by zero below; it stays as it is until
    // the count runs out.
    if (last > 0) {
        // Alpha changes during the last unit of the count: with 10 frames, a count of 59.5 gives 1
        // - 5.5 / 9, about 0.39. The next hint sets it back to 1.
        if (m_hintCount > 6 * n - 1) m_hint->setAlpha(1 - std::fmod(m_hintCount, last) / last);
        int32_t f = static_cast<int32_t>(std::floor(std::fmod(m_hintCount, last)));
        // Even passes run down and odd ones up. With 10 frames, a count of 4.5 is in pass 0 and
        // shows frame 9 - 4 = 5, while a count of 11 is in pass 1 and shows frame 2.
        if (static_cast<int64_t>(std::floor(m_hintCount / last)) % 2 == 0) f = static_cast<int32_t>(last) - f;
        m_hint->setCurrentFrame(f);
    }
    // The deferred call may come after this object is gone, so it checks the weak pointer to
    // m_lifetime before it uses this.
    Time::i().deferredProcesses().addProcess(Constants::FACTOR_24,
                                             [this, generation, alive = std::weak_ptr<int>(m_lifetime)] {
                                                 if (!alive.expired()) hintStep(generation);
                                             });
}

// Asks again on each call. The target is hidden when the constant highlight is off, when there is
// no controller, or when the power-up input refuses the cell.
void HighlightManager::adviseTileMove(int32_t column, int32_t row) {
    bool accepted = false;
    if (m_constantHighlightOn)
        if (ControllerManager* controller = ControllerManager::currentOrNull())
            accepted = controller->userInputProcessor().powerupInputProcessor().isPowerupValidGrid(column, row);
    if (!accepted) {
        m_target->setVisible(false);
        return;
    }
    place(*m_target, column, row);
    m_target->setVisible(true);
}

// Hides the target itself, since no further pointer move may come to do it. Activating shows
// nothing until the next adviseTileMove.
void HighlightManager::deactivateConstantHighlight() {
    m_constantHighlightOn = false;
    m_target->setVisible(false);
}

} // namespace zarrow
