#pragma once

// Our rasterizer and pixman on the same frame: each iteration draws the whole frame; the counters tell how far
// pixman's picture lies from ours (mean channel difference over 0..255, and the share of pixels with a channel more
// than 40 off: the golden pictures' measures).
#include "PixmanCompositor.h"

#include "platform/display/Bitmap.h"
#include "platform/display/RenderList.h"
#include "platform/display/SoftwareRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace zarrow::bench {

enum class Compositor { Ours = 0, Pixman = 1 };

inline void drawWith(Compositor which, platform::Bitmap& picture, const platform::RenderList& list) {
    if (which == Compositor::Ours) platform::SoftwareRenderer::drawFrame(picture, list);
    else PixmanCompositor::drawFrame(picture, list);
}

inline void compareCompositors(benchmark::State& state, const platform::RenderList& list, Compositor which) {
    platform::Bitmap picture(list.width(), list.height());
    for (auto _ : state) {
        drawWith(which, picture, list);
        benchmark::DoNotOptimize(picture.data());
    }
    platform::Bitmap ours(list.width(), list.height());
    drawWith(Compositor::Ours, ours, list);
    double sum = 0;
    int64_t far = 0;
    const int64_t n = int64_t(list.width()) * list.height();
    for (int64_t i = 0; i < n; ++i) {
        const uint32_t p = platform::Bitmap::unpremultiply(picture.data()[i]);
        const uint32_t q = platform::Bitmap::unpremultiply(ours.data()[i]);
        int32_t worst = 0;
        for (int s = 0; s < 32; s += 8) {
            const int32_t d = std::abs(int32_t(p >> s & 0xff) - int32_t(q >> s & 0xff));
            sum += d;
            worst = std::max(worst, d);
        }
        far += worst > 40;
    }
    state.counters["mean_diff"] = sum / double(n * 4);
    state.counters["far_share"] = double(far) / double(n);
    state.counters["quads"] = double(list.quadCount());
}

} // namespace zarrow::bench
