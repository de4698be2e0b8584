/*
 * Builds one pipe cell from stacked display objects and turns fill levels into changes of the
 * layer beneath the ground. The constructor adds children back to front: flow tile, clipped
 * filler, ground, then the container that turns. The touch quad isn't part of the content, so the
 * owner has to put both on the stage. fill reads the angle kept by rotate, so the liquid's
 * direction follows the pipe's current turn.
 */
#include "gameplay/core/View/Pipes/PipeView.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/PipesController.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/PiecesAssetManager.h"
#include "gameplay/core/util/PipeType.h"
#include "gameplay/core/util/ScrollImage.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"

#include <cmath>
#include <numbers>

namespace zarrow {

namespace {
// Types match by name, so two PipeType objects with equal names count as one kind.
bool is(const PipeType& a, const PipeType& b) { return a.name() == b.name(); }

// Shifting the image by half its size puts the holder's origin at the image's centre, so turning
// the holder spins it in place. A null image gives an empty holder.
std::shared_ptr<platform::Container> centred(std::shared_ptr<platform::Image> image, double scale) {
    auto holder = std::make_shared<platform::Container>();
    if (image) {
        image->setPosition(-image->width() / 2, -image->height() / 2);
        holder->addChild(image);
    }
    holder->setScale(scale);
    return holder;
}
} // namespace

// The view keeps a reference to type, not a copy, so that object must outlive it.
PipeView::PipeView(int32_t id, const PipeType& type, int32_t rotation, double left, double top, int32_t column, int32_t row)
    : m_id(id), m_type(type), m_column(column), m_row(row) {
    const double t = Camera::TILE_WIDTH, f = FILLER_SIZE;
    PiecesAssetManager* assets = PiecesAssetManager::current();
    m_hole = is(type, PipeType::STRAIGHT_PIPE) || is(type, PipeType::L_PIPE) || is(type, PipeType::JOIN_PIPE);
    m_content = std::make_shared<platform::Container>();
    // The content's origin is the middle of the cell. Tiles are placed half a tile back from it,
    // while m_pipe stays at the origin and so turns about the centre.
    m_content->setPosition(column * t, row * t);
    auto place = [&](std::shared_ptr<platform::Image> image, double x, double y) {
        if (!image) return;
        image->setPosition(x, y);
        m_content->addChild(image);
    };
    if (assets) place(assets->getFlowTile(), -t / 2, -t / 2);
    if (m_hole && assets) {
        auto square = assets->getGameplayImage("gameplayAtlas", "ancientPipe_fillSquare");
        if (square && square->texture()) {
            m_filler = std::make_shared<ScrollImage>(square->texture());
            // The mask leaves the square from 46 to 92 on both axes; the window's shift below
            // brings that to 23 to 69 from the tile's corner.
            m_filler->setClipMaskLeft(f);
            m_filler->setClipMaskRight(2 * f);
            m_filler->setClipMaskTop(f);
            m_filler->setClipMaskBottom(2 * f);
            auto window = std::make_shared<platform::Container>();
            window->setPosition(-t / 2 - f / 2, -t / 2 - f / 2);
            window->addChild(m_filler);
            m_content->addChild(window);
        }
        place(assets->getGroundHoleTile(), -t / 2, -t / 2);
    } else if (assets) {
        place(assets->getGroundTile(), -t / 2, -t / 2);
    }
    m_pipe = std::make_shared<platform::Container>();
    m_content->addChild(m_pipe);
    if (assets) {
        std::shared_ptr<platform::Image> art;
        if (is(type, PipeType::STRAIGHT_PIPE)) art = assets->getAncientPipeLine();
        else if (is(type, PipeType::L_PIPE)) art = assets->getAncientPipeElbow();
        else if (is(type, PipeType::JOIN_PIPE)) art = assets->getAncientPipeCenter();
        else if (is(type, PipeType::SOURCE_PIPE)) art = assets->getAncientPipeGear();
        else art = assets->getAncientPipeBroken();
        if (art) {
            art->setPosition(-t / 2, -t / 2);
            m_pipe->addChild(art);
        }
        if (is(type, PipeType::SOURCE_PIPE)) {
            m_smallGear = centred(assets->getAncientPipeGearPieceSmall(), 0.6);
            m_smallGear->setPosition(-m_smallGear->width() * 2 / 3, -m_smallGear->height() * 2 / 3);
            m_bigGear = centred(assets->getAncientPipeGearPieceBig(), 0.8);
            m_pipe->addChild(m_smallGear);
            m_pipe->addChild(m_bigGear);
        }
    }
    m_touchArea = std::make_shared<platform::Quad>(t, t, 0x0000FF);
    m_touchArea->setAlpha(0.01);
    m_touchArea->setTouchable(true);
    m_touchArea->setPosition(left, top);
    // A press goes out when the touch ends, not when it begins. The view doesn't turn itself here;
    // it only reports its id.
    m_touch = m_touchArea->addEventListener(platform::DisplayEvent::TOUCH, [this](platform::Event& e) {
        auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
        if (!touch || !touch->getTouch(m_touchArea.get(), platform::TouchPhase::Ended)) return;
        if (ControllerManager* c = ControllerManager::currentOrNull()) c->pipesController().pressed(m_id);
    });
    // The start angle is stored first, then rotate(0) reduces it and applies it to the pipe
    // container.
    m_rotation = rotation;
    rotate(0);
}

// The listener captures a raw this and the quad is shared, so a layer may keep the quad after the
// view is gone.
PipeView::~PipeView() {
    if (m_touchArea && m_touch) m_touchArea->removeEventListener(platform::DisplayEvent::TOUCH, m_touch);
}

void PipeView::rotate(double degrees) {
    // fmod keeps the sign: 270 + 90 gives 0, but 0 - 90 stays -90. The angle therefore lies
    // between -360 and 360, both excluded, and fill has to normalise it.
    m_rotation = std::fmod(m_rotation + degrees, 360.0);
    m_pipe->setRotation(m_rotation * std::numbers::pi / 180);
}

void PipeView::fill(double level) {
    m_filled = level != 0;
    const int32_t r = static_cast<int32_t>(m_rotation);
    // Angles in mid-turn, such as 45 or 90.5, fail this test; straight and elbow pipes then leave
    // the filler as it was, though m_filled has already changed.
    const bool square = r == m_rotation && r % 90 == 0;
    if (is(m_type, PipeType::STRAIGHT_PIPE) && m_filler && square) {
        // Truncation is toward zero: level 0.5 gives 23 and -0.5 gives -23, so a negative level
        // scrolls the other way.
        const int32_t amount = static_cast<int32_t>(std::trunc(level * FILLER_SIZE));
        // Adding 360 before the second remainder maps negative angles onto the cases: -90 becomes
        // 270.
        switch ((r % 360 + 360) % 360) {
        case 0: m_filler->setScrollX(amount); break;
        case 90: m_filler->setScrollY(amount); break;
        case 180: m_filler->setScrollX(-amount); break;
        case 270: m_filler->setScrollY(-amount); break;
        }
    } else if (is(m_type, PipeType::L_PIPE) && m_filler && square) {
        // The corner the wipe turns about moves with the elbow, so it is set again on each fill
        // before the angle.
        switch ((r % 360 + 360) % 360) {
        case 0: m_filler->setPivot(ScrollImage::TOP_RIGHT); break;
        case 90: m_filler->setPivot(ScrollImage::BOTTOM_RIGHT); break;
        case 180: m_filler->setPivot(ScrollImage::BOTTOM_LEFT); break;
        case 270: m_filler->setPivot(ScrollImage::TOP_LEFT); break;
        }
        m_filler->setAngle(90 * level);
    } else if (is(m_type, PipeType::JOIN_PIPE) && m_filler) {
        // The sign of the level doesn't matter here: 0.25 and -0.25 both leave alpha at 0.75.
        m_filler->setAlpha(1 - std::fabs(level));
    } else if (is(m_type, PipeType::SOURCE_PIPE) && !m_gearsSpinning) {
        // The flag is never cleared, so the gears are started once per view, by the first fill
        // whatever its level.
        m_gearsSpinning = true;
        for (auto& gear : {m_bigGear, m_smallGear})
            if (gear) {
                gear->setRotation(0);
                platform::Scheduler::i().tween(gear, 1)->rotateTo(2 * std::numbers::pi);
            }
    }
}

} // namespace zarrow
