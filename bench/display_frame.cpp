// Display engine costs: a frame of 2,000 sprites from one atlas page through the software and the null renderer,
// the update and hit test of a 5,000-node tree, and the scheduler and tree update of a typical level.
#include "platform/display/DemoScene.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderContext.h"
#include "platform/display/NullRenderer.h"
#include "platform/display/Scheduler.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/Stage.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace zarrow::platform;

namespace {

// Scatters count sprites over a new stage. The generator's seed is fixed, so each call in a build
// lays out the same scene and the runs stay comparable.
std::shared_ptr<Stage> spriteStage(const TextureAtlas& atlas, int count, bool smoothing) {
    auto stage = std::make_shared<Stage>(1136, 640);
    std::mt19937 rng(7);
    const char* names[] = {"gem_blue", "gem_green", "gem_red", "star"};
    // The four names take turns, so neighbours in drawing order show different pictures; 2,000
    // sprites give 500 of each.
    for (int i = 0; i < count; ++i) {
        auto img = stage->add(std::make_shared<Image>(atlas.getTexture(names[i % 4])));
        img->setSmoothing(smoothing);
        img->setScale(0.5);
        img->setPosition(double(rng() % 1100), double(rng() % 600));
    }
    return stage;
}

// Times the building of a fresh render list and its rendering, and nothing else: the stage is
// const and is not advanced, so each iteration draws the same picture. The renderer's statistics
// are read once, after the loop, which keeps them out of the timing.
void frame(benchmark::State& state, Renderer& renderer, const Stage& stage) {
    for (auto _ : state) {
        RenderList list(1136, 640);
        RenderContext(list).renderObject(stage);
        renderer.render(list);
    }
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["quads"] = renderer.stats().quads;
}

void BM_SoftwareFrame2000Sprites(benchmark::State& state) {
    auto atlas = DemoScene::makeAtlas();
    // The benchmark's argument chooses smoothing: 0 turns it off for every sprite, 1 turns it on.
    // Both runs are registered below.
    auto stage = spriteStage(*atlas, 2000, state.range(0) != 0);
    SoftwareRenderer renderer;
    frame(state, renderer, *stage);
}
BENCHMARK(BM_SoftwareFrame2000Sprites)->Arg(0)->Arg(1)->ArgName("smoothing")->Unit(benchmark::kMillisecond);

// Draws the same scene as the software run with smoothing 0, so the two times differ by the
// renderer alone.
void BM_NullFrame2000Sprites(benchmark::State& state) {
    auto atlas = DemoScene::makeAtlas();
    auto stage = spriteStage(*atlas, 2000, false);
    NullRenderer renderer;
    frame(state, renderer, *stage);
}
BENCHMARK(BM_NullFrame2000Sprites)->Unit(benchmark::kMicrosecond);

// 5,000 nodes: 50 groups of 99 images, a few listening for the frame.
std::shared_ptr<Stage> bigTree(const TextureAtlas& atlas, std::vector<std::shared_ptr<DisplayObject>>& nodes) {
    auto stage = std::make_shared<Stage>(1136, 640);
    std::mt19937 rng(11);
    // Each group adds itself and its 99 images to nodes, so 50 * 100 = 5,000 entries; the stage is
    // not among them. The caller passes an empty vector.
    for (int g = 0; g < 50; ++g) {
        auto group = stage->add(std::make_shared<Container>());
        group->setPosition(double(rng() % 900), double(rng() % 500));
        nodes.push_back(group);
        for (int i = 0; i < 99; ++i) {
            auto img = group->add(std::make_shared<Image>(atlas.getTexture("gem_red")));
            img->setPosition(double(rng() % 200), double(rng() % 120));
            img->setScale(0.25);
            // True for i = 0, 25, 50 and 75: four listeners a group, 200 in the tree.
            if (i % 25 == 0) img->addEventListener("enterFrame", [](Event&) {});
            nodes.push_back(img);
        }
    }
    return stage;
}

void BM_TreeUpdate5000Nodes(benchmark::State& state) {
    auto atlas = DemoScene::makeAtlas();
    std::vector<std::shared_ptr<DisplayObject>> nodes;
    auto stage = bigTree(*atlas, nodes);
    NullRenderer renderer;
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 60;
        // Moves 715 of the 5,000 nodes before each update, odd indices right and even ones left.
        // Groups stand at multiples of 100, so eight of them (0, 700, up to 4900) move too and
        // carry their images along.
        for (size_t i = 0; i < nodes.size(); i += 7) nodes[i]->setX(nodes[i]->x() + (i % 2 ? 0.5 : -0.5));
        stage->advanceTime(1.0 / 60);
        RenderList list(1136, 640);
        RenderContext(list).renderObject(*stage);
        renderer.render(list);
    }
    // The extra one is the stage itself, giving 5,001.
    state.counters["nodes"] = double(nodes.size() + 1);
}
BENCHMARK(BM_TreeUpdate5000Nodes)->Unit(benchmark::kMicrosecond);

// The tree stays still here; only the point changes, anywhere in the 1136 x 640 stage. Drawing the
// random point is part of the measured time.
void BM_HitTest5000Nodes(benchmark::State& state) {
    auto atlas = DemoScene::makeAtlas();
    std::vector<std::shared_ptr<DisplayObject>> nodes;
    auto stage = bigTree(*atlas, nodes);
    std::mt19937 rng(3);
    for (auto _ : state) {
        Point p(double(rng() % 1136), double(rng() % 640));
        benchmark::DoNotOptimize(stage->hitTest(p));
    }
}
BENCHMARK(BM_HitTest5000Nodes)->Unit(benchmark::kMicrosecond);

// A typical level: about 1,500 objects in 19 layers, 100 tweens running, 20 clips on the scheduler.
void BM_TypicalLevelSchedulerAndTree(benchmark::State& state) {
    auto atlas = DemoScene::makeAtlas();
    auto stage = std::make_shared<Stage>(1136, 640);
    Scheduler scheduler;
    std::mt19937 rng(5);
    std::vector<std::shared_ptr<Container>> layers;
    for (int l = 0; l < 19; ++l) layers.push_back(stage->add(std::make_shared<Container>()));
    auto sparks = atlas->getTextures("spark_");
    // Starts at 19 to count the layers; with the 1,480 objects below it ends at 1,499.
    int objects = 19;
    for (int i = 0; i < 1480; ++i) {
        auto& layer = layers[size_t(i) % layers.size()];
        // True 20 times (0, 74, up to 1406). A clip goes into a layer to be drawn and into the
        // scheduler to be advanced.
        if (i % 74 == 0) {
            auto clip = layer->add(std::make_shared<MovieClip>(sparks, 24));
            scheduler.add(clip);
        } else {
            auto img = layer->add(std::make_shared<Image>(atlas->getTexture("gem_green")));
            img->setPosition(double(rng() % 1100), double(rng() % 600));
            // Of the 106 multiples of 14 below 1,480, three (0, 518 and 1036) are already clips,
            // which leaves 103 tweens. Their durations run from 0.5 to 0.9.
            if (i % 14 == 0) {
                scheduler.tween(img, 0.5 + (i % 5) * 0.1, Easing::easeInOut)
                    ->moveTo(double(rng() % 1100), double(rng() % 600))
                    .fadeTo(0.3)
                    .setRepeatCount(0)
                    .setReverse(true);
            }
        }
        ++objects;
    }
    NullRenderer renderer;
    for (auto _ : state) {
        // The scheduler steps before the list is built, so the frame drawn shows this step's
        // tweened positions. The step is a fixed 1/60, whatever the real time spent.
        scheduler.advanceTime(1.0 / 60);
        stage->advanceTime(1.0 / 60);
        RenderList list(1136, 640);
        RenderContext(list).renderObject(*stage);
        renderer.render(list);
    }
    state.counters["objects"] = objects;
    state.counters["scheduled"] = double(scheduler.size());
}
BENCHMARK(BM_TypicalLevelSchedulerAndTree)->Unit(benchmark::kMicrosecond);

} // namespace
