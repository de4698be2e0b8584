#pragma once

#include "gameplay/core/Model/Boosters/PremiumBooster.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarrow {

class BoosterNotFoundError : public std::runtime_error {
public:
    explicit BoosterNotFoundError(const std::string& name) : std::runtime_error("Booster type not found : " + name) {}
};

// The boosters the level offers, in slot order; empty until the level-start record installs them.
class PremiumBoosters {
public:
    virtual ~PremiumBoosters() = default;
    // The running level's boosters.
    static PremiumBoosters& current();

    void activeBoosters(std::vector<std::shared_ptr<PremiumBooster>> boosters) { m_boosters = std::move(boosters); }
    bool hasBooster(const BoosterType& type) const;
    // The first slot of that type; throws BoosterNotFoundError when none is.
    PremiumBooster& getBooster(const BoosterType& type);
    const PremiumBooster& getBooster(const BoosterType& type) const;
    const std::vector<std::shared_ptr<PremiumBooster>>& boosters() const { return m_boosters; }

private:
    std::vector<std::shared_ptr<PremiumBooster>> m_boosters;
};

} // namespace zarrow
