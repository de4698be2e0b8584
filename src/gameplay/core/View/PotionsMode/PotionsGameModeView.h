/*
 * Links the bottles on the board with the goal containers in the top bar: potions are registered
 * by id, and a flight is later asked for by the same id. At most one flight is in the air, held in
 * m_flying.
 */
#pragma once

#include "gameplay/core/Controller/View/IModeViews.h"
#include "gameplay/core/View/PotionsMode/PotionView.h"
#include "gameplay/core/View/PotionsMode/PotionsModeWidget.h"

#include <memory>
#include <string>
#include <vector>

namespace zarrow {

class FrameSprite;

// The potions mode's overlay: the bottles on the board, and the flight of a full bottle to its goal container
// whenever the flow reaches one.
class PotionsGameModeView : public IPotionsGameModeView {
public:
    // The fade in makePotionFlyToCog has its own numbers, 1.7 + 0.3, chosen to end at this value;
    // change them together.
    static constexpr double FLIGHT = 2;
    ~PotionsGameModeView() override;

    void init(platform::Container& root);
    void informPotionLocation(int32_t id, int32_t column, int32_t row);
    void enable(int32_t goals) override;
    void makePotionFlyToCog(int32_t id);
    void displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars, int32_t left, int32_t cleared,
                             const std::string& condition) override;
    PotionView* getPotionView(int32_t id) const;

    // Null until init has run.
    PotionsModeWidget* potionsModeWidget() const { return m_widget.get(); }
    int32_t cogIndex() const { return m_cogIndex; }
    bool flying() const { return m_flying != nullptr; }
    const std::vector<std::unique_ptr<PotionView>>& potions() const { return m_potions; }

private:
    void completeFlight();
    void fill(PotionView& potion);

    int32_t m_cogCount = 0;
    // Raised on every request for a flight, even one that finds no potion or container, and set
    // back by init.
    int32_t m_cogIndex = 0;
    // Not owned: the container has to stay alive at least until enable has searched it.
    platform::Container* m_root = nullptr;
    std::shared_ptr<platform::DisplayObject> m_topBar;
    std::unique_ptr<PotionsModeWidget> m_widget;
    std::shared_ptr<platform::Container> m_flying;
    std::shared_ptr<FrameSprite> m_effect;
    std::vector<std::unique_ptr<PotionView>> m_potions;
    // Copied into the fade's callback, which can then tell that the view is gone without touching
    // it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zarrow
