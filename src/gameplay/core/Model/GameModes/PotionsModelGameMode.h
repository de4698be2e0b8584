#pragma once

#include "gameplay/core/Model/ModelGameMode.h"
#include "gameplay/core/Model/Setup/PotionData.h"

#include <vector>

namespace zarrow {

class BinaryTileData;

// Free every potion; a total equal to the first star score is enough here.
class PotionsModelGameMode : public ModelGameMode {
public:
    // One potion per record, in file order.
    explicit PotionsModelGameMode(const std::vector<BinaryTileData>& potions);

    void endGame(const std::string& loseConditionName, ModelCommandList& commands) override;
    const std::string& mode() const override;
    void setMode(const std::string&) override {
        throw GameModeLockedError("Can't change the game mode of PotionsGameMode");
    }
    // The potions not yet freed.
    const std::vector<PotionData>& potions() const { return m_potions; }
    // Every potion with that id flies to its slot and leaves the list.
    void consumePotion(int32_t id);

private:
    std::vector<PotionData> m_potions;
};

} // namespace zarrow
