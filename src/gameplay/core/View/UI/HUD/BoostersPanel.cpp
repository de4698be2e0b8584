/*
 * Builds the four booster slots of one bar and passes each booster event to the slot it concerns,
 * matching types by name. HudView keeps one panel, or a portrait and landscape pair, and repeats
 * its calls on each. Time and moves share the third slot, so the lose condition decides which of
 * the two is hidden and which may show its stock.
 */
#include "gameplay/core/View/UI/HUD/BoostersPanel.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Instructions/ExtraMovesInstruction.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/PremiumBoosters.h"
#include "gameplay/core/View/UI/HUD/HammerBoosterWidget.h"
#include "gameplay/core/View/UI/HUD/MovesBoosterWidget.h"
#include "gameplay/core/View/UI/HUD/PavinaBoosterWidget.h"
#include "gameplay/core/View/UI/HUD/TimeBoosterWidget.h"
#include "gameplay/core/util/BoosterType.h"

namespace zarrow {

BoostersPanel::BoostersPanel(platform::Container& root, std::string bar) : m_bar(std::move(bar)) {
    m_hammer = std::make_unique<HammerBoosterWidget>(
        root, m_bar,
        BoosterSlotParts{"verrantPowerup", "verrantPowerupGrey", "verrantPowerupShine", "verrantBubbleCloseBtn",
                         "powerupAmount1_Btn", "gearBase1", "bubbleAmount1_Btn", "verrantPowerupLocked"});
    m_pavina = std::make_unique<PavinaBoosterWidget>(
        root, m_bar,
        BoosterSlotParts{"pavinaPowerup", "pavinaPowerupGrey", "pavinaPowerupShine", "pavinaBubbleCloseBtn",
                         "powerupAmount2_Btn", "gearBase2", "bubbleAmount2_Btn", "pavinaPowerupLocked"});
    // The time and moves widgets name the same buy button, gear, bubble and lock; the icon and
    // grey cover differ. Both are built here because the lose condition arrives later, through
    // informLoseCondition.
    m_time = std::make_unique<TimeBoosterWidget>(
        root, m_bar,
        BoosterSlotParts{"timePowerup", "timePowerupGrey", "", "", "powerupAmount3_Btn", "gearBase3",
                         "bubbleAmount3_Btn", "timePowerupLocked"});
    m_moves = std::make_unique<MovesBoosterWidget>(
        root, m_bar,
        BoosterSlotParts{"movesLeftPowerup", "movesLeftPowerupGrey", "", "", "powerupAmount3_Btn", "gearBase3",
                         "bubbleAmount3_Btn", "timePowerupLocked"});
}

BoostersPanel::~BoostersPanel() { dispose(); }

// Types match by name, not by address. An unknown type gives null, which boosterUsed tests before
// its call.
BoosterWidget* BoostersPanel::widget(const BoosterType& type) const {
    if (type.name() == BoosterType::HAMMER.name()) return m_hammer.get();
    if (type.name() == BoosterType::PAVINA_MACHINE.name()) return m_pavina.get();
    if (type.name() == BoosterType::TIME_POWERUP.name()) return m_time.get();
    if (type.name() == BoosterType::MOVES_POWERUP.name()) return m_moves.get();
    return nullptr;
}

void BoostersPanel::informLoseCondition(const std::string& name) {
    if (name == LoseCondition::TIME) {
        if (m_moves) m_moves->hide();
    } else if (m_time) {
        // Any name other than TIME ends here, so a moves level hides the time widget.
        m_time->hide();
    }
}

void BoostersPanel::unlock() {
    ModelManager* model = GameResolver::modelOrNull();
    // Without a model nothing is unlocked, and a booster the model does not hold keeps its lock.
    for (BoosterWidget* w : {m_hammer.get(), m_pavina.get(), m_time.get(), m_moves.get()})
        if (w && model && model->boosters().hasBooster(w->type())) w->unlock();
}

void BoostersPanel::boosterStock(const BoosterType& type, int32_t stock) {
    ControllerManager* c = ControllerManager::currentOrNull();
    LoseCondition* condition = c ? c->loseCondition() : nullptr;
    // With no controller or no lose condition, moves is false and the third slot counts as the
    // time booster's. A stock of 5 for MOVES_POWERUP is then dropped, since showing it would write
    // to the bubble both widgets share.
    const bool moves = condition && condition->name() == LoseCondition::MOVES;
    if (type.name() == BoosterType::HAMMER.name()) m_hammer->displayStock(stock);
    else if (type.name() == BoosterType::PAVINA_MACHINE.name()) m_pavina->displayStock(stock);
    else if (type.name() == BoosterType::MOVES_POWERUP.name() && moves) m_moves->displayStock(stock);
    else if (type.name() == BoosterType::TIME_POWERUP.name() && !moves) m_time->displayStock(stock);
}

void BoostersPanel::boosterUsed(const BoosterType& type, double cooldown) {
    if (BoosterWidget* w = widget(type)) w->disable(cooldown);
}

void BoostersPanel::showBubbleByTpe(const BoosterType& type) {
    if (type.name() == BoosterType::HAMMER.name()) m_hammer->showBubble();
    else if (type.name() == BoosterType::PAVINA_MACHINE.name()) m_pavina->showBubble();
}

void BoostersPanel::hideAllBubbles() {
    if (m_hammer) m_hammer->hideBubble();
    if (m_pavina) m_pavina->hideBubble();
}

void BoostersPanel::hightlightExtraMoves(double seconds) {
    if (m_moves) m_moves->highlight(seconds);
}

void BoostersPanel::dispose() {
    // The widgets are disposed but kept, so the icon getters still have an object to ask. The
    // destructor comes through here again, so a widget's dispose must bear a second call.
    for (auto* w : {&m_hammer, &m_pavina, &m_time, &m_moves})
        if (*w) (*w)->dispose();
}

std::shared_ptr<platform::DisplayObject> BoostersPanel::hammerIcon() const { return m_hammer->icon(); }
std::shared_ptr<platform::DisplayObject> BoostersPanel::pavinaIcon() const { return m_pavina->icon(); }
std::shared_ptr<platform::DisplayObject> BoostersPanel::movesIcon() const { return m_moves->icon(); }

} // namespace zarrow
