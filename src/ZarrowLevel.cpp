#include "ZarrowLevel.h"

#include "Zarrow.h"
#include "loading/Loader.h"

namespace zarrow {

namespace {

// Stands in for the playable level: it keeps its definition and hides the loading screen once fed.
class PlaceholderLevel : public ZarrowLevel {
public:
    explicit PlaceholderLevel(LevelVO level) : m_level(std::move(level)) {}
    const LevelVO& levelData() const override { return m_level; }
    bool alive() const override { return false; }
    void update(double) override {}
    void init(const std::vector<uint8_t>&, Loader& loader, std::function<void()> onDisplayed) override {
        loader.hideScreen();
        if (onDisplayed) onDisplayed();
    }
    void dispose() override {}

private:
    LevelVO m_level;
};

ZarrowLevel::Factory& factory() {
    static ZarrowLevel::Factory f;
    return f;
}

} // namespace

void ZarrowLevel::setFactory(Factory f) { factory() = std::move(f); }

std::shared_ptr<ZarrowLevel> ZarrowLevel::make(const LevelVO& level) {
    std::shared_ptr<ZarrowLevel> made = factory() ? factory()(level) : std::make_shared<PlaceholderLevel>(level);
    Zarrow::i().setZarrowLevel(made);
    return made;
}

} // namespace zarrow
