/*
 * Looks boosters up by type, walking the slots in order, so the first of two slots with the same
 * type wins. getBooster throws exactly where hasBooster returns false.
 */
#include "gameplay/core/Model/PremiumBoosters.h"

#include "gameplay/core/Model/ModelManager.h"

#include <utility>

namespace zarrow {

PremiumBoosters& PremiumBoosters::current() { return ModelManager::current().boosters(); }

} // namespace zarrow

namespace zarrow {

bool PremiumBoosters::hasBooster(const BoosterType& type) const {
    for (const auto& booster : m_boosters)
        if (booster->type().equals(&type)) return true;
    return false;
}

const PremiumBooster& PremiumBoosters::getBooster(const BoosterType& type) const {
    for (const auto& booster : m_boosters)
        if (booster->type().equals(&type)) return *booster;
    throw BoosterNotFoundError(type.name());
}

PremiumBooster& PremiumBoosters::getBooster(const BoosterType& type) {
    // Casting const away is allowed here because the slots hold pointers to non-const boosters.
    return const_cast<PremiumBooster&>(std::as_const(*this).getBooster(type));
}

} // namespace zarrow
