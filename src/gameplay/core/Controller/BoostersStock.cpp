/*
 * Keeps one count per booster for the whole app, in a map keyed by the address of the booster's
 * constant, and registers its own reset.
 */
#include "gameplay/core/Controller/BoostersStock.h"
#include "platform/core/ResetRegistry.h"

#include "gameplay/core/util/BoosterType.h"

namespace zarrow {

BoostersStock& BoostersStock::getInstance() {
    static BoostersStock instance;
    return instance;
}

void BoostersStock::init() {
    m_stock.clear();
    for (const BoosterType* type : BoosterType::BOOSTERS()) m_stock[type] = 0;
}

int32_t BoostersStock::getStock(const BoosterType& type) const {
    // A booster without an entry counts as 0, and looking it up adds none.
    auto found = m_stock.find(&type);
    return found == m_stock.end() ? 0 : found->second;
}

void BoostersStock::setStock(const BoosterType& type, int32_t count) { m_stock[&type] = count; }

// There is no lower bound here: the caller checks for stock first, as
// BoostersLocalAuthorization::authorize() does.
void BoostersStock::decrementStock(const BoosterType& type) { m_stock[&type] = getStock(type) - 1; }

} // namespace zarrow

namespace {
// The stock of one account.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "BoostersStock",
    [] {
        zarrow::BoostersStock::resetForTests();
    });
} // namespace
