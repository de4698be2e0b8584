/*
 * Carries one booster type and its stock as a whole number in the command list.
 */
#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/util/BoosterType.h"

#include <cstdint>

namespace zarrow {

// How many of a booster the player holds now.
class BoosterStockCommand : public ModelCommand {
public:
    static inline const std::string NAME = "BoosterStockCommand";

    // The cast drops any fraction, so 2.9 becomes 2; the type is kept by address and must outlive
    // the command.
    BoosterStockCommand(const BoosterType& type, double stock)
        : ModelCommand(NAME), m_type(&type), m_stock(static_cast<int32_t>(stock)) {}

    const BoosterType& type() const { return *m_type; }
    int32_t stock() const { return m_stock; }

private:
    const BoosterType* m_type;
    int32_t m_stock;
};

} // namespace zarrow
