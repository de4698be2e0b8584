#pragma once

#include "gameplay/core/View/Board/Tiles/TilePlacer.h"

#include <memory>
#include <vector>

namespace zarrow {

// Places the images of several placers, in order, each on its own placer's layer. With no placers it places nothing.
class AggregatedTilePlacer : public TilePlacer {
public:
    explicit AggregatedTilePlacer(std::vector<std::unique_ptr<TilePlacer>> placers)
        : TilePlacer(nullptr), m_placers(std::move(placers)) {}
    void placeTile(const TileVO& tile, Images& out) override {
        for (auto& p : m_placers) p->placeTile(tile, out);
    }
    void update() override {
        for (auto& p : m_placers) p->update();
    }
    const std::vector<std::unique_ptr<TilePlacer>>& placers() const { return m_placers; }

private:
    std::vector<std::unique_ptr<TilePlacer>> m_placers;
};

} // namespace zarrow
