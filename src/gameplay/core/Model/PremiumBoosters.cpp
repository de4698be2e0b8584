#include "gameplay/core/Model/PremiumBoosters.h"

#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

PremiumBoosters& PremiumBoosters::current() { return ModelManager::current().boosters(); }

} // namespace zarrow
