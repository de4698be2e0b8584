#pragma once

#include "gameplay/core/Controller/BoostersLocalAuthorization.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>

namespace zarrow {

class BoosterType;
class ILevelController;
class JewelColor;

// Booster use in the running level: grants a use against the stock, plays the booster's sound, runs its effect or
// extends the lose condition, and answers the records that update the booster bar.
class BoostersController {
public:
    static constexpr double COOLDOWN = 0.2;

    explicit BoostersController(ILevelController& controller) : m_controller(controller) {}

    // Shows the stocks and starts listening for item changes.
    void init();
    // Stops listening for item changes.
    void dispose();

    // Stores the count and appends its stock record.
    void setStock(const BoosterType& type, int32_t count, ModelCommandList& commands);
    bool hasStock(const BoosterType& type) const { return m_authorization.stock(type) > 0; }

    // A refused use answers an empty list and changes nothing.
    ModelCommandList executeHammer(int32_t x, int32_t y);
    ModelCommandList executeMachine(const JewelColor& color);
    // Without fromBooster (a keep-playing offer) the condition is extended with no grant and no records.
    ModelCommandList extraMoves(int32_t amount, bool fromBooster);
    ModelCommandList extraTime(int32_t amount, bool fromBooster);

private:
    // The records and sound of a granted use.
    void appendUse(const BoosterType& type, ModelCommandList& commands);
    static void consumeExtension(const BoosterType& type);
    // False when the use was refused.
    bool extend(const BoosterType& type, int32_t amount, bool fromBooster, ModelCommandList& commands);
    static void playSound(const char* id);

    ILevelController& m_controller;
    BoostersLocalAuthorization m_authorization;
};

} // namespace zarrow
