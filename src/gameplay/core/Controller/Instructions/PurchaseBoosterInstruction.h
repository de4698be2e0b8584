#pragma once

#include "gameplay/core/Controller/Instructions/Instruction.h"

#include <memory>
#include <string>

namespace zarrow {

class BoosterType;
class PlayerPowerupsVO;

// Buys a booster from the platform store during a level, then re-reads the player's stocks until they show it.
class PurchaseBoosterInstruction : public Instruction {
public:
    static inline const std::string TYPE = "purchaseBooster";
    static constexpr double REREAD_DELAY = 0.5;

    explicit PurchaseBoosterInstruction(const BoosterType& type) : m_type(&type) {}

    void execute() override;
    const std::string& type() const override { return TYPE; }
    const BoosterType& boosterType() const { return *m_type; }

    // The store reported success: the stocks are re-read shortly.
    void onBoosterPurchased();
    void onPowerupsObtained(const PlayerPowerupsVO& stocks);

private:
    // This instruction, kept alive by the store's and the account's callbacks.
    std::shared_ptr<PurchaseBoosterInstruction> shared();

    const BoosterType* m_type;
};

} // namespace zarrow
