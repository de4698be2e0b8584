#pragma once

#include <string>

namespace zarrow {

class BoosterType;

// An item of the platform store that a level can sell.
class StoreItem {
public:
    static const StoreItem LIVES;
    static const StoreItem KEYS;
    static const StoreItem KEYS_SMALL;
    static const StoreItem POWERUP_PAVINA;
    static const StoreItem POWERUP_HAMMER;
    static const StoreItem POWERUP_MOVES;
    static const StoreItem POWERUP_TIME;
    static const StoreItem KEEP_PLAYING_MOVES;
    static const StoreItem KEEP_PLAYING_TIME;

    // The booster's item; null for none.
    static const StoreItem* getPowerup(const BoosterType& type);

    // The web item id.
    const std::string& id() const { return m_id; }

private:
    explicit StoreItem(std::string id) : m_id(std::move(id)) {}
    std::string m_id;
};

} // namespace zarrow
