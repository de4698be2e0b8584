/*
 * Copies six counts from the shared game objects when constructed, so a later snapshot can be
 * compared with it.
 */
#include "AccoladesSnapshot.h"

#include "Zarrow.h"
#include "gameplay/core/Controller/BoostersStock.h"
#include "gameplay/core/util/BoosterType.h"

namespace zarrow {

// The fields have no default values, so one left out here would be indeterminate.
AccoladesSnapshot::AccoladesSnapshot() {
    const BoostersStock& stock = BoostersStock::getInstance();
    m_lifes = Zarrow::i().totalLifes();
    m_hammer = stock.getStock(BoosterType::HAMMER);
    m_pavina = stock.getStock(BoosterType::PAVINA_MACHINE);
    m_moves = stock.getStock(BoosterType::MOVES_POWERUP);
    m_time = stock.getStock(BoosterType::TIME_POWERUP);
    m_keys = Zarrow::i().totalKeys();
}

// Tests for difference, not growth: hammers going from 2 to 5 or from 2 to 1 both give false.
bool AccoladesSnapshot::equals(const AccoladesSnapshot& o) const {
    return m_lifes == o.m_lifes && m_hammer == o.m_hammer && m_pavina == o.m_pavina && m_moves == o.m_moves &&
           m_time == o.m_time && m_keys == o.m_keys;
}

} // namespace zarrow
