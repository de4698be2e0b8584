#pragma once

// The game's fixture with a running display engine on the 1136 x 640 stage, the central object's holders and
// rotation manager, a manual frame clock, shipped content resolved as the game does, and frames stepped by hand.

#include "support/AppFixture.h"

#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/CacheWriter.h"
#include "DynamicCache/MobileCacheWriter.h"
#include "DynamicCache/PathResolver.h"
#include "display/RotationManager.h"
#include "loading/QueueAssetsLoader.h"
#include "platform/core/Clock.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/Stage.h"
#include "ui/IntermediateLoading.h"

#include <cmath>
#include <memory>

namespace zarrow::test {

class UiFixture : public AppFixture {
protected:
    static constexpr double FRAME = 1.0 / 30.0;

    void SetUp() override {
        AppFixture::SetUp();
        m_clock = std::make_unique<platform::ScopedManualClock>(1000);
        CacheWriter::install(std::make_unique<MobileCacheWriter>());
        PathResolver::install(std::make_unique<CachePathResolver>());
        AssetsLoader::install(std::make_unique<QueueAssetsLoader>());
        m_root = startEngine();
        Zarrow::i().init(m_root, nullptr, nullptr);
        Time::i().update();
    }
    void TearDown() override {
        AppFixture::TearDown();
        m_clock.reset();
    }

    // One frame of dt seconds: the frame clock with its deferred calls, the loader queues, the display's scheduler.
    void frame(double dt = FRAME) {
        (*m_clock)->advance(static_cast<int64_t>(std::lround(dt * 1000)));
        Time::i().update();
        platform::LoaderQueue::pollAll();
        m_engine->advanceTime(dt);
    }
    void runFor(double seconds, double dt = FRAME) {
        for (double t = 0; t < seconds - 1e-9; t += dt) frame(dt);
    }

    // A press and release at the middle of the object, through the native stage as the window sends them.
    void tap(const platform::DisplayObject& object) {
        const auto b = object.getBounds(nullptr);
        touchAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    void touchAt(double x, double y) {
        m_native->touch(0, platform::TouchPhase::Began, x, y);
        m_native->touch(0, platform::TouchPhase::Ended, x, y);
    }
    // Landscape is the design size; portrait its turn.
    void turn(bool portrait) {
        if (portrait) m_native->setFullScreenSize(640, 1136);
        else m_native->setFullScreenSize(1136, 640);
    }
    double stageWidth() const { return m_engine->stage()->stageWidth(); }
    double stageHeight() const { return m_engine->stage()->stageHeight(); }
    platform::Bitmap render() const {
        return platform::SoftwareRenderer::renderTree(*m_root, static_cast<int32_t>(stageWidth()),
                                                      static_cast<int32_t>(stageHeight()), 0xff1d3b2a);
    }
    // The loading indicator built from the shipped layout and picture, as map mode does.
    void buildIndicator() {
        auto queue = platform::LoaderQueue::make("indicator");
        IntermediateLoading::QueueInitializationAssets(*queue);
        for (const auto& item : queue->items()) item->setUrl(PathResolver::i().getPath(item->url()));
        queue->start();
        for (int i = 0; i < 5 && !queue->getItem(IntermediateLoading::ATLAS_NAME)->loaded(); ++i) frame();
        IntermediateLoading::init();
        m_indicatorQueue = queue;
    }

    std::unique_ptr<platform::ScopedManualClock> m_clock;
    std::shared_ptr<platform::Container> m_root;
    std::shared_ptr<platform::LoaderQueue> m_indicatorQueue;
};

} // namespace zarrow::test
