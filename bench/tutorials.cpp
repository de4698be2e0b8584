// A book's tutorials made and registered for a level, as the level view does at its build (budget: under 2 ms).
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "platform/object/XmlElement.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

std::shared_ptr<const zarrow::platform::XmlDocument> shippedDescription() {
    // The link leads to the running program; the first parent is its folder, the second the build
    // folder, so the working directory does not matter.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::ifstream in(build / "contentAndroid" / "v1.65" / "progress" / "Books" / "Vellumar" / "tutorial.xml",
                     std::ios::binary);
    // The extra parentheses round the first iterator keep this a variable; without them it would
    // declare a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::make_shared<zarrow::platform::XmlDocument>(zarrow::platform::XmlDocument::parse(text, "tutorial.xml"));
}

// The description is read and parsed once, outside the timing, and shared by all passes. The hub
// is declared before the manager and so outlives it, as the level holds a bare pointer to it.
void BM_RegisterBookTutorials(benchmark::State& state) {
    const auto description = shippedDescription();
    for (auto _ : state) {
        zarrow::EventHub hub;
        zarrow::TutorialManager::Level level;
        level.index = static_cast<int32_t>(state.range(0));
        level.hasStock = [](const zarrow::BoosterType&) { return true; };
        level.hub = &hub;
        zarrow::TutorialManager manager(description, level);
        benchmark::DoNotOptimize(manager.tutorials().size());
    }
}
// The arguments become the level index through state.range(0).
BENCHMARK(BM_RegisterBookTutorials)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace
