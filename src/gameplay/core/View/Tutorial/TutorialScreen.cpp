/*
 * Places, fades and captions the tutorial companion. The constructor builds the layout and sets
 * its place, display() puts it on the HUD and fades it in, setText() swaps the caption through a
 * fade out and in, and hide() fades it away and takes it off. The stepped fades call themselves
 * again through the scheduler, each guarded by a lifetime token, so a step that comes due after
 * the screen is destroyed does nothing. Placement is worked out again on rotation and on display,
 * since the board may have moved.
 */
#include "gameplay/core/View/Tutorial/TutorialScreen.h"

#include "Zarrow.h"
#include "foundation/Time.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Tutorial/Tutorial.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "loading/AtlasPack.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"
#include "uiparser/ClipParser.h"

#include <algorithm>
#include <iostream>

namespace zarrow {

namespace {
std::pair<double, double> stageSize() {
    platform::DisplayEngine* engine = platform::DisplayEngine::current();
    if (engine && engine->stage()) return {engine->stage()->stageWidth(), engine->stage()->stageHeight()};
    // Used when no stage exists; being wider than high, it counts as landscape.
    return {1136, 640};
}

// The stage boxes of the board's cells that the camera shows: what a bottom companion must leave clear.
std::vector<platform::Rectangle> shownCells(double stageWidth, double stageHeight) {
    // Stays empty when the layers, the camera or the board is missing, and a bottom companion then
    // keeps its normal place.
    std::vector<platform::Rectangle> cells;
    Layers* layers = Layers::current();
    Camera* camera = Camera::current();
    GameBoard* board = GameBoard::currentOrNull();
    if (!layers || !camera || !board) return cells;
    const Bounds window = camera->getCurrentBounds();
    const platform::Rectangle stage(0, 0, stageWidth, stageHeight);
    const double w = Camera::TILE_WIDTH, h = Camera::TILE_HEIGHT;
    // The upper bounds are exclusive: a window from 0 to 9 covers columns 0 to 8.
    for (int32_t x = window.minX(); x < window.maxX(); ++x)
        for (int32_t y = window.minY(); y < window.maxY(); ++y) {
            const BoardTile* tile = board->tile(x, y);
            if (!tile || tile->isHollow()) continue;
            // Half a tile is taken off to get from the tile's centre to its top left corner, where
            // a rectangle starts.
            const platform::Point at = layers->board().localToGlobal(
                {BoardTilesManager::getPixelX(x) - w / 2, BoardTilesManager::getPixelY(y) - h / 2});
            const platform::Rectangle cell(at.x, at.y, w, h);
            if (!cell.intersection(stage).isEmpty()) cells.push_back(cell);
        }
    return cells;
}

// Whether any of the parts, moved down by dy, meets a cell.
bool coversAny(const std::vector<platform::Rectangle>& parts, double dy, const std::vector<platform::Rectangle>& cells) {
    // Each part is taken by value, so the shift by dy leaves the caller's list as it was.
    return std::any_of(parts.begin(), parts.end(), [&](platform::Rectangle part) {
        part.y += dy;
        return std::any_of(cells.begin(), cells.end(),
                           [&](const platform::Rectangle& c) { return !part.intersection(c).isEmpty(); });
    });
}
} // namespace

TutorialScreen::TutorialScreen(std::string horizontal, std::string vertical)
    : m_horizontal(std::move(horizontal)), m_vertical(std::move(vertical)) {
    m_noDisplay = m_horizontal == "none";
    const bool right = m_horizontal == Tutorial::RIGHT;
    // Every side but the right one uses the left layout, "none" included, so an invisible
    // companion still has a layout to run through.
    const std::string& layoutName = right ? RIGHT_LAYOUT : LEFT_LAYOUT;
    m_textPath = right ? RIGHT_TEXT : LEFT_TEXT;
    GameAtlasPack& pack = GameAtlasPack::i();
    try {
        if (pack.descriptor() && pack.atlas()) {
            auto& symbols = (*pack.descriptor())["pos"];
            if (auto it = symbols.find(layoutName); it != symbols.end() && it->is_object()) {
                m_node = *it;
                m_layout = std::dynamic_pointer_cast<platform::Container>(
                    ClipParser::parseFromObject(m_node, pack.atlas().get()));
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "zarrow: tutorial companion: " << e.what() << "\n";
    }
    // Without the pack (tools, tests of the engine) an empty layout keeps the timings.
    if (!m_layout) m_layout = std::make_shared<platform::Container>();
    // The companion takes no touches itself, so it does not get in the way of input beneath it.
    m_layout->setTouchable(false);
    m_orientation = RotationManager::makeListener([this](bool landscape) { onDeviceRotation(landscape); });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_orientation);
        rotation->adviceOrientation(*m_orientation);
    } else {
        // Without a rotation manager the shape of the stage decides: 1136 by 640 is landscape, and
        // so is a square.
        const auto [w, h] = stageSize();
        onDeviceRotation(w >= h);
    }
}

TutorialScreen::~TutorialScreen() {
    // The HUD layer can hold its own reference to the layout, so the tweens and the parent link
    // are removed here instead of relying on the member's release.
    removeOrientation();
    if (m_layout) {
        platform::Scheduler::i().removeTweens(m_layout.get());
        m_layout->removeFromParent();
    }
}

void TutorialScreen::removeOrientation() {
    if (!m_orientation) return;
    if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientation);
    m_orientation.reset();
}

void TutorialScreen::onDeviceRotation(bool landscape) {
    m_landscape = landscape;
    if (!m_layout) return;
    const auto [w, h] = stageSize();
    // Measured in the layout's own space, so the size does not depend on where an earlier call
    // placed it.
    const auto bounds = m_layout->getBounds(m_layout.get());
    if (m_horizontal == Tutorial::LEFT) {
        m_layout->setPivotX(0);
        m_layout->setX(0);
    } else {
        // Android counts every device as wide: the companion keeps clear of the landscape edge.
        m_layout->setPivotX(bounds.width);
        // The pivot is on the right edge, so on a stage 1136 wide that edge lands at 926 in
        // landscape and at 1136 otherwise.
        m_layout->setX(w - (landscape ? LANDSCAPE_INSET : 0));
    }
    if (m_vertical == Tutorial::TOP) {
        m_layout->setPivotY(0);
        m_layout->setY(0);
    } else {
        m_layout->setPivotY(bounds.height);
        // The pivot is on the lower edge, which lands at 540 on a stage 640 high. This must come
        // before keepOffTheBoard, which measures the parts where they stand; it also undoes a lift
        // from an earlier call.
        m_layout->setY(h - BOTTOM_INSET);
        keepOffTheBoard(w, h);
    }
}

void TutorialScreen::keepOffTheBoard(double w, double h) {
    // A tall window can bring the board's lower rows under a bottom companion: it then stands above the board,
    // below the top bar, when that band is free; else it keeps its place.
    const auto cells = shownCells(w, h);
    std::vector<platform::Rectangle> parts;
    double top = h;
    // The children are measured one by one, so a cell that shows through a gap between them does
    // not count as covered.
    for (int32_t i = 0; i < m_layout->numChildren(); ++i) {
        const platform::Rectangle r = m_layout->getChildAt(i)->getBounds(nullptr);
        if (r.isEmpty()) continue;
        parts.push_back(r);
        top = std::min(top, r.y);
    }
    // Past this line at least one cell exists, so boardTop is a real cell edge.
    if (parts.empty() || !coversAny(parts, 0, cells)) return;
    double boardTop = h;
    for (const auto& c : cells) boardTop = std::min(boardTop, c.y);
    const double bottom = boardTop;
    // With the layout at 540 and the highest cell at 400, dy is -140. Parts whose top is at 300
    // move to 160 and fit below the top bar; with a top at 220 they would reach 80, so the layout
    // stays at 540.
    const double dy = bottom - m_layout->y();
    if (top + dy >= TOP_BAR && !coversAny(parts, dy, cells)) m_layout->setY(bottom);
}

std::shared_ptr<platform::DisplayObject> TutorialScreen::textField() const {
    return LayoutParts::find(m_layout.get(), m_textPath);
}

std::string TutorialScreen::text() const { return LayoutParts::text(m_layout.get(), m_textPath); }

void TutorialScreen::display(std::function<void()> onOpened) {
    // Set before the fade-in ends, so a setText() during the fade already goes through the stepped
    // text change.
    m_open = true;
    // The camera may have moved the board since the companion was placed.
    onDeviceRotation(m_landscape);
    // The fade starts from zero, so the alpha is set before the layout joins the HUD; otherwise it
    // could show at full strength first.
    m_layout->setAlpha(0);
    if (Layers* layers = Layers::current()) layers->hud().addChild(m_layout);
    if (m_noDisplay) {
        m_layout->setVisible(false);
        // An invisible companion opens within this call, so the callback runs before display()
        // returns.
        if (onOpened) onOpened();
        return;
    }
    platform::Scheduler::i().tween(m_layout, FADE_IN)->fadeTo(1).onComplete(
        [alive = m_lifetime.token(), onOpened = std::move(onOpened)] {
            // The tween can outlive the screen, and the token then keeps the callback from
            // running.
            if (alive && onOpened) onOpened();
        });
}

void TutorialScreen::setText(const std::string& text) {
    auto field = textField();
    // Before display() or after the hide there is nothing to fade, so the text is written straight
    // away.
    if (!m_open || !field) {
        LayoutParts::setText(m_layout.get(), m_textPath, text);
        return;
    }
    stepTextOut(text);
}

void TutorialScreen::stepTextOut(std::string text) {
    auto field = textField();
    if (!field) return;
    // Scaled by elapsed time, so the fade does not depend on the frame rate: an elapsed 0.05 takes
    // off 0.2, and an alpha of 0.5 becomes 0.3.
    const double alpha = field->alpha() - FADE_SPEED * Time::i().elapsedTime();
    if (alpha <= 0) {
        field->setAlpha(0);
        // The text is swapped only at alpha zero, so the change itself is not seen.
        LayoutParts::setText(m_layout.get(), m_textPath, text);
        stepTextIn();
        return;
    }
    field->setAlpha(alpha);
    // The raw this pointer is used only after the token has been checked; a fade step needs both
    // captures.
    platform::Scheduler::i().delayCall([this, alive = m_lifetime.token(), text = std::move(text)]() mutable {
        if (alive) stepTextOut(std::move(text));
    }, 1.0 / 24);
}

void TutorialScreen::stepTextIn() {
    auto field = textField();
    if (!field) return;
    // Capped at 1, which is also what ends the chain: 0.9 plus a step of 0.2 gives 1 and no
    // further call is scheduled.
    const double alpha = std::min(1.0, field->alpha() + FADE_SPEED * Time::i().elapsedTime());
    field->setAlpha(alpha);
    if (alpha >= 1) return;
    platform::Scheduler::i().delayCall([this, alive = m_lifetime.token()] {
        if (alive) stepTextIn();
    }, STEP);
}

void TutorialScreen::hide(std::function<void()> onHidden) {
    // The flag is not reset, so a screen hides once: a second call returns here and its callback
    // is dropped.
    if (m_hiding) return;
    m_hiding = true;
    // A hide during the fade-in takes over from it.
    platform::Scheduler::i().removeTweens(m_layout.get());
    stepHide(std::move(onHidden));
}

void TutorialScreen::stepHide(std::function<void()> onHidden) {
    const double alpha = m_layout->alpha() - FADE_SPEED * Time::i().elapsedTime();
    // An invisible companion has nothing to fade and finishes in the first step, inside the call
    // to hide().
    if (alpha <= 0 || m_noDisplay) {
        m_layout->setAlpha(0);
        m_layout->removeFromParent();
        m_open = false;
        removeOrientation();
        // Runs last, when the layout is off the HUD and isOpened() is already false; no member is
        // touched after it.
        if (onHidden) onHidden();
        return;
    }
    m_layout->setAlpha(alpha);
    // The callback is moved from step to step, so just the final step calls it.
    platform::Scheduler::i().delayCall([this, alive = m_lifetime.token(), onHidden = std::move(onHidden)]() mutable {
        if (alive) stepHide(std::move(onHidden));
    }, STEP);
}

} // namespace zarrow
