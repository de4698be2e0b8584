/*
 * Turns touches on one cell's display object into cell inputs for the controller. A gesture starts
 * by recording a box around the touch; leaving the box sends a swap with the neighbour on that
 * side, while lifting without a swap sends the cell itself. Hovering goes to the highlight manager
 * instead. The buffer sizes are static and shared by all cells, so init has to run before the
 * cells' inputs are constructed.
 */
#include "gameplay/core/View/Board/Tiles/TileInput.h"

#include "Constants.h"
#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/View/Board/HighlightManager.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/util/TileVO.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"

#include <cmath>

namespace zarrow {

namespace {
// The initialiser registers the callback during static initialisation; the constant itself holds
// only the result. After a reset the buffers are 0 until init runs again.
const bool registered = platform::ResetRegistry::add("Tile input buffers", [] {
    TileInput::SWIPE_BUFFER = TileInput::BUFFER_IOS = TileInput::BUFFER_WEB = 0;
});

void send(int32_t x, int32_t y) {
    // Input is dropped silently while no controller exists.
    if (ControllerManager* controller = ControllerManager::currentOrNull()) controller->handleUserInput(x, y);
}
} // namespace

void TileInput::init(int32_t bufferMobile, int32_t bufferWeb) {
    BUFFER_IOS = bufferMobile;
    BUFFER_WEB = bufferWeb;
}

TileInput::TileInput(const TileVO& tile, std::shared_ptr<platform::DisplayObject> hotspot)
    : m_display(hotspot), m_x(tile.xPosition()), m_y(tile.yPosition()) {
    // Each construction refreshes the shared buffer from the platform's value, so a later init
    // takes effect only when another input is made.
    SWIPE_BUFFER = Constants::IS_MOBILE ? BUFFER_IOS : BUFFER_WEB;
    if (!hotspot) return;
    // The listener captures this, so it has to be removed before the object dies; the destructor
    // does that through dispose.
    m_listener = platform::EventListener([this](platform::Event& e) { onTouch(e); });
    hotspot->addEventListener(platform::DisplayEvent::TOUCH, m_listener);
}

TileInput::~TileInput() { dispose(); }

// Can be called repeatedly: the first call clears both members, so later ones, including the
// destructor's, find nothing to remove. A display object that is already gone is skipped.
void TileInput::dispose() {
    if (std::shared_ptr<platform::DisplayObject> display = m_display.lock())
        if (m_listener) display->removeEventListener(platform::DisplayEvent::TOUCH, m_listener);
    m_listener = {};
    m_display.reset();
}

void TileInput::onTouch(platform::Event& event) {
    std::shared_ptr<platform::DisplayObject> display = m_display.lock();
    auto* touchEvent = dynamic_cast<platform::TouchEvent*>(&event);
    if (!display || !touchEvent) return;
    const platform::Touch* touch = touchEvent->getTouch(display.get());
    if (!touch) return;
    // Positions are in the display object's own coordinates, so the box and later moves compare
    // directly.
    m_location = touch->getLocation(display.get());
    switch (touch->phase()) {
    case platform::TouchPhase::Began: {
        m_beginLocation = m_location;
        const double b = SWIPE_BUFFER;
        // The casts drop the fraction: with a buffer of 10, a touch at x 25.7 gives the edges 15
        // and 35.
        m_hotspot = Bounds(static_cast<int32_t>(m_location.x - b), static_cast<int32_t>(m_location.y - b),
                           static_cast<int32_t>(m_location.x + b), static_cast<int32_t>(m_location.y + b), false);
        break;
    }
    case platform::TouchPhase::Moved: {
        // One gesture asks for one swap at most; further moves are ignored until the touch ends.
        if (m_swiped) break;
        auto horizontal = [&] {
            if (m_location.x < m_hotspot.minX()) return requestSwap(m_x - 1, m_y), true;
            if (m_location.x > m_hotspot.maxX()) return requestSwap(m_x + 1, m_y), true;
            return false;
        };
        auto vertical = [&] {
            if (m_location.y < m_hotspot.minY()) return requestSwap(m_x, m_y - 1), true;
            if (m_location.y > m_hotspot.maxY()) return requestSwap(m_x, m_y + 1), true;
            return false;
        };
        // The axis with the larger movement is tried first, and a tie counts as horizontal. With a
        // buffer of 10 and a start on whole coordinates, 12 right and 9 down picks the right
        // neighbour. The other axis is tried only if the first is still inside the box.
        if (std::abs(m_location.x - m_beginLocation.x) >= std::abs(m_location.y - m_beginLocation.y)) {
            if (!horizontal()) vertical();
        } else if (!vertical()) {
            horizontal();
        }
        break;
    }
    case platform::TouchPhase::Ended:
        // A gesture that already swapped must not also count as a tap on its starting cell.
        if (!m_swiped) {
            send(m_x, m_y);
            if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("GemClick");
        }
        // Cleared after a swipe as well, or the next gesture on this cell could not swap.
        m_swiped = false;
        break;
    case platform::TouchPhase::Hover:
        if (GameView* view = GameView::current())
            if (HighlightManager* highlights = view->highlightManager()) highlights->adviseTileMove(m_x, m_y);
        break;
    case platform::TouchPhase::Stationary: break;
    }
}

void TileInput::requestSwap(int32_t tx, int32_t ty) {
    // Set before sending, so the rest of the gesture stays silent whatever the controller does
    // with the inputs.
    m_swiped = true;
    // The order matters to the controller: (-1, -1) comes first, then this cell, then the target.
    // The target is passed on as computed, so a left swipe from column 0 sends x -1.
    send(-1, -1);
    send(m_x, m_y);
    send(tx, ty);
}

} // namespace zarrow
