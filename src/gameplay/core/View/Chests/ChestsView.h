#pragma once

#include "gameplay/core/View/Chests/ChestView.h"

#include <memory>
#include <vector>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

class BoosterType;
class FrameSprite;

// The treasure chests of a level: closed or open on their cells, and the opening, where the rewarded booster rises
// from the chest and flies to its icon on the booster bar.
class ChestsView {
public:
    static constexpr double RISE = 0.5;
    static constexpr double FLIGHT = 2;
    ~ChestsView();

    void informTreasureChestLocation(bool opened, int32_t id, int32_t column, int32_t row);
    void openChest(int32_t id, const BoosterType& booster);
    // Takes the chest out of the closed ones.
    std::unique_ptr<ChestView> getChestView(int32_t id);

    size_t closedChests() const { return m_chests.size(); }
    const std::shared_ptr<platform::DisplayObject>& flyingImage() const { return m_image; }
    double targetX() const { return m_targetX; }
    double targetY() const { return m_targetY; }

private:
    void fly();

    std::vector<std::unique_ptr<ChestView>> m_chests;
    std::vector<std::unique_ptr<ChestView>> m_opened;
    std::shared_ptr<platform::DisplayObject> m_image;
    double m_targetX = 0, m_targetY = 0;
    std::shared_ptr<FrameSprite> m_chestBurst, m_arrivalBurst;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zarrow
