/*
 * Runs a line bomb's blast in two parts with separate lifetimes. The first update schedules the
 * cogs and starts the blow clip through m_playback, whose end clears m_active and so ends the
 * animation. The cogs belong to the scheduler and their layer, so once launched they fly on
 * without this object.
 */
#include "gameplay/core/View/Board/Animations/LineBombMatchAnimation.h"

#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Animations/BombArt.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"

#include <numbers>

namespace zarrow {

LineBombMatchAnimation::LineBombMatchAnimation(Piece* piece, int32_t batchType, int32_t column, int32_t row,
                                               double cogTravel, double cogTime)
    : Animation(piece, batchType), m_cogTravel(cogTravel), m_cogTime(cogTime) {
    m_clip = BombArt::clip(Atlas::OBSTACLES, "dragonBlow_", FPS);
    BombArt::centre(*m_clip);
    m_clip->setPosition(column * static_cast<double>(Camera::TILE_WIDTH), row * static_cast<double>(Camera::TILE_HEIGHT));
}

bool LineBombMatchAnimation::updateImpl() {
    if (m_started) return m_active;
    m_started = m_active = true;
    platform::Scheduler::i().delayCall(
        [this, alive = m_lifetime.token()] {
            // The delayed call is not cancelled when the animation goes, so the token is checked
            // before this is used.
            if (alive) launchCogs();
        },
        COG_DELAY);
    Layers* layers = Layers::current();
    m_playback.start(m_clip, layers ? &layers->obstacles() : nullptr, [this] {
        // The bomb's own clip is halted only if the piece still exists and its asset is a movie
        // clip.
        if (Piece* p = piece())
            if (auto bomb = std::dynamic_pointer_cast<platform::MovieClip>(p->asset())) bomb->stop();
        m_active = false;
    });
    BombArt::sound("MatchBoosterT");
    return true;
}

void LineBombMatchAnimation::launchCogs() {
    Layers* layers = Layers::current();
    if (!layers) return;
    struct Way {
        double degrees, dx, dy;
    };
    // The cogs start from the blow clip's position, which the constructor set from the cell.
    const double x = m_clip->x();
    const double y = m_clip->y();
    for (const Way& w : {Way{0, 1, 0}, Way{180, -1, 0}, Way{270, 0, -1}, Way{90, 0, 1}}) {
        std::shared_ptr<platform::MovieClip> cog = BombArt::clip(Atlas::OBSTACLES, "dragonEffect_", COG_FPS);
        cog->setPivotX(COG_PIVOT_X);
        cog->setPivotY(COG_PIVOT_Y);
        cog->setPosition(x, y);
        // Rotation is in radians, so 90 degrees becomes about 1.571. Each angle goes with its dx
        // and dy: change them together, or a cog will point away from its flight.
        cog->setRotation(w.degrees * std::numbers::pi / 180);
        cog->play();
        platform::Scheduler& scheduler = platform::Scheduler::i();
        scheduler.add(cog);
        layers->obstacles().addChild(cog);
        std::weak_ptr<platform::MovieClip> gone = cog;
        // With x at 140 and a travel of 300, the first cog ends at 440 and the second at -160.
        scheduler.tween(cog, m_cogTime)
            ->moveTo(x + w.dx * m_cogTravel, y + w.dy * m_cogTravel)
            .onComplete([gone] {
                // The cog was added to both the scheduler and the layer, so it has to leave both.
                if (auto c = gone.lock()) {
                    platform::Scheduler::i().remove(c.get());
                    c->removeFromParent();
                }
            });
    }
}

} // namespace zarrow
