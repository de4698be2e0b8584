#pragma once

#include "gameplay/core/View/UI/HUD/BoosterWidget.h"

#include <memory>
#include <string>
#include <vector>

namespace zarrow {

// One bottom bar of booster slots: hammer, colour machine, and on slot 3 extra time or extra moves, whichever the
// level's lose condition uses.
class BoostersPanel {
public:
    BoostersPanel(platform::Container& root, std::string bar = "bottomBar");
    ~BoostersPanel();

    void informLoseCondition(const std::string& name);
    void unlock();
    void boosterStock(const BoosterType& type, int32_t stock);
    void boosterUsed(const BoosterType& type, double cooldown);
    void showBubbleByTpe(const BoosterType& type);
    void hideAllBubbles();
    void hightlightExtraMoves(double seconds);
    void dispose();

    const std::string& bar() const { return m_bar; }
    BoosterWidget* widget(const BoosterType& type) const;
    std::shared_ptr<platform::DisplayObject> hammerIcon() const;
    std::shared_ptr<platform::DisplayObject> pavinaIcon() const;
    std::shared_ptr<platform::DisplayObject> movesIcon() const;

private:
    std::string m_bar;
    std::unique_ptr<BoosterWidget> m_hammer, m_pavina, m_time, m_moves;
};

} // namespace zarrow
