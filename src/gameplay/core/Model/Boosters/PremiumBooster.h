#pragma once

#include "gameplay/core/util/BoosterType.h"

namespace zarrow {

// A booster a level offers; the base is the empty slot.
class PremiumBooster {
public:
    PremiumBooster() : m_type(&BoosterType::NONE) {}
    virtual ~PremiumBooster() = default;
    const BoosterType& type() const { return *m_type; }

protected:
    explicit PremiumBooster(const BoosterType& type) : m_type(&type) {}

private:
    const BoosterType* m_type;
};

// Adds moves to the lose condition; no board effect.
class ExtraMovesBooster : public PremiumBooster {
public:
    ExtraMovesBooster() : PremiumBooster(BoosterType::MOVES_POWERUP) {}
};

// Adds seconds to the lose condition; no board effect.
class ExtraTimeBooster : public PremiumBooster {
public:
    ExtraTimeBooster() : PremiumBooster(BoosterType::TIME_POWERUP) {}
};

} // namespace zarrow
