/*
 * Decides whether a booster use is granted and charges it to the shared stock. It keeps no counts
 * of its own, so every instance sees the same numbers.
 */
#include "gameplay/core/Controller/BoostersLocalAuthorization.h"

#include "gameplay/core/Controller/BoostersStock.h"
#include "gameplay/core/Controller/IBoostersView.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/util/BoosterType.h"

namespace zarrow {

int32_t BoostersLocalAuthorization::stock(const BoosterType& type) const {
    return BoostersStock::getInstance().getStock(type);
}

void BoostersLocalAuthorization::setStock(const BoosterType& type, int32_t count) {
    BoostersStock::getInstance().setStock(type, count);
}

const std::string& BoostersLocalAuthorization::selectStep(const BoosterType& type) {
    static const std::string none;
    // Boosters are compared by address, so callers must pass the BoosterType constants themselves;
    // a copy would match no step.
    if (&type == &BoosterType::HAMMER) return HAMMER_TUTORIAL_SELECT;
    if (&type == &BoosterType::PAVINA_MACHINE) return PAVINA_TUTORIAL_SELECT;
    if (&type == &BoosterType::MOVES_POWERUP) return MOVES_EXTENSION_TUTORIAL_SELECT;
    return none;
}

bool BoostersLocalAuthorization::inSelectStep(const BoosterType& type) {
    const std::string& step = selectStep(type);
    IBoostersView* view = IBoostersView::current();
    if (step.empty() || !view) return false;
    const std::optional<std::string> shown = view->displayedTutorialId();
    return shown && *shown == step;
}

bool BoostersLocalAuthorization::authorize(const BoosterType& type) {
    if (!ModelManager::current().boosters().hasBooster(type)) return false;
    // Checked before the tutorial exemption, so even a free use needs at least one in stock. With
    // 1 in stock a normal use leaves 0, and a use in the selection step leaves 1.
    if (stock(type) < 1) return false;
    if (!inSelectStep(type)) BoostersStock::getInstance().decrementStock(type);
    return true;
}

} // namespace zarrow
