/*
 * Builds, for one cell, a container of hidden clips that keep themselves going through the
 * scheduler. A delayed call shows a clip at a random offset and plays it once; its COMPLETE
 * listener hides it again and books the next delayed call. Listener and calls hold weak
 * references, so they keep neither clip, container nor layer alive. The cycle ends at the first
 * completion that finds the container off the layer.
 */
#include "gameplay/core/View/Board/Tiles/ParticlesTilePlacer.h"

#include "platform/core/RuntimeRandom.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scheduler.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zarrow {

namespace {

double uniform() { return platform::RuntimeRandom::i().random(); }

// Shows the sparkle somewhere within the spread of the cell's centre and runs it from its first frame.
void showSparkle(const std::weak_ptr<platform::MovieClip>& weak) {
    std::shared_ptr<platform::MovieClip> clip = weak.lock();
    // The call was booked earlier, so the clip may be gone by the time it runs.
    if (!clip) return;
    // Part of the sparkle's own timed round: its next picture is the clip's to time.
    const platform::DisplayChanges::Timed timed;
    const double a = uniform() * 2 * std::numbers::pi;
    // The distance is drawn evenly along the radius, so sparkles gather towards the centre. Draws
    // of 0.25 and 0.5 give a quarter turn and a distance of 11, a position of about (0, 11).
    const double d = uniform() * ParticlesTilePlacer::SPREAD;
    clip->setPosition(d * std::cos(a), d * std::sin(a));
    clip->setVisible(true);
    clip->setCurrentFrame(0);
    clip->play();
}

} // namespace

ParticlesTilePlacer::ParticlesTilePlacer(platform::Container* layer,
                                         std::vector<std::shared_ptr<platform::Texture>> textures, double fps,
                                         int32_t count)
    : TilePlacer(layer), m_textures(std::move(textures)), m_fps(fps), m_count(count) {
    // getTile reads the first frame for the pivot, so an empty list has to fail here.
    if (m_textures.empty()) throw std::runtime_error("The sparkles have no frames in their atlas");
}

std::shared_ptr<platform::DisplayObject> ParticlesTilePlacer::getTile(const TileVO&) {
    auto container = std::make_shared<platform::Container>();
    container->setTouchable(false);
    std::weak_ptr<platform::Container> holder = container;
    std::weak_ptr<platform::DisplayObject> layer =
        this->layer() ? this->layer()->shared_from_this() : std::shared_ptr<platform::DisplayObject>();
    platform::Scheduler& scheduler = platform::Scheduler::i();
    for (int32_t i = 0; i < m_count; ++i) {
        auto clip = std::make_shared<platform::MovieClip>(m_textures, m_fps);
        // The first frame's size sets the pivot for the whole clip, so the random position places
        // its middle, not its corner.
        clip->setPivotX(m_textures.front()->width() / 2);
        clip->setPivotY(m_textures.front()->height() / 2);
        clip->setLoop(false);
        clip->setVisible(false);
        // The listener is stored on the clip itself; capturing the shared pointer there would make
        // the clip own itself and never be freed.
        std::weak_ptr<platform::MovieClip> weak = clip;
        clip->addEventListener(platform::DisplayEvent::COMPLETE, [weak, holder, layer](platform::Event&) {
            std::shared_ptr<platform::MovieClip> c = weak.lock();
            if (!c) return;
            const platform::DisplayChanges::Timed timed;
            c->setVisible(false);
            std::shared_ptr<platform::Container> h = holder.lock();
            std::shared_ptr<platform::DisplayObject> l = layer.lock();
            // Without a layer this test fails too, so such a clip stops after its first
            // completion.
            if (h && l && h->parent() == l.get()) {
                platform::Scheduler::i().delayCall([weak] { showSparkle(weak); }, uniform() * PAUSE);
            } else {
                platform::Scheduler::i().remove(c.get());
            }
        });
        container->addChild(clip);
        scheduler.add(clip);
        clip->play();
        // Adding i staggers the first showings: with a draw of 0.5, clip 0 waits 3 and clip 1
        // waits 9.
        scheduler.delayCall([weak] { showSparkle(weak); }, (uniform() + i) * PAUSE);
    }
    return container;
}

} // namespace zarrow
