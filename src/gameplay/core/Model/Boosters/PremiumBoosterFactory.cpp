/*
 * Turns a booster name into a new booster object by comparing the known names in turn.
 */
#include "gameplay/core/Model/Boosters/PremiumBoosterFactory.h"

#include "gameplay/core/Model/Boosters/HammerBooster.h"
#include "gameplay/core/Model/Boosters/PavinaMachineBooster.h"

namespace zarrow {

std::shared_ptr<PremiumBooster> PremiumBoosterFactory::getBooster(const std::string& name) {
    // The empty slot is a real object of type NONE, so an accepted name never gives a null
    // pointer.
    if (name == "None") return std::make_shared<PremiumBooster>();
    if (name == "Hammer") return std::make_shared<HammerBooster>();
    if (name == "Bubble Machine") return std::make_shared<PavinaMachineBooster>();
    if (name == "Extra Moves") return std::make_shared<ExtraMovesBooster>();
    if (name == "Extra Time") return std::make_shared<ExtraTimeBooster>();
    throw UnexpectedBoosterError(name);
}

} // namespace zarrow
