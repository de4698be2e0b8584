#include "gameplay/core/Controller/Store/StoreItem.h"

#include "gameplay/core/util/BoosterType.h"

namespace zarrow {

const StoreItem StoreItem::LIVES("lives");
const StoreItem StoreItem::KEYS("gatekeys");
const StoreItem StoreItem::KEYS_SMALL("gatekeys_small");
const StoreItem StoreItem::POWERUP_PAVINA("powerupPavina");
const StoreItem StoreItem::POWERUP_HAMMER("powerupHammer");
const StoreItem StoreItem::POWERUP_MOVES("powerupMoves");
const StoreItem StoreItem::POWERUP_TIME("powerupTime");
const StoreItem StoreItem::KEEP_PLAYING_MOVES("keepPlayingMoves");
const StoreItem StoreItem::KEEP_PLAYING_TIME("keepPlayingTime");

const StoreItem* StoreItem::getPowerup(const BoosterType& type) {
    if (type.equals(&BoosterType::PAVINA_MACHINE)) return &POWERUP_PAVINA;
    if (type.equals(&BoosterType::HAMMER)) return &POWERUP_HAMMER;
    if (type.equals(&BoosterType::MOVES_POWERUP)) return &POWERUP_MOVES;
    if (type.equals(&BoosterType::TIME_POWERUP)) return &POWERUP_TIME;
    return nullptr;
}

} // namespace zarrow
