#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

class BoosterType;

// Whether the running level may use a booster, over the app-wide stock.
class BoostersLocalAuthorization {
public:
    static inline const std::string HAMMER_TUTORIAL_SELECT = "hammerTutorial_select";
    static inline const std::string PAVINA_TUTORIAL_SELECT = "pavinaTutorial_select";
    static inline const std::string MOVES_EXTENSION_TUTORIAL_SELECT = "movesExtensionTutorial_select";

    int32_t stock(const BoosterType& type) const;
    void setStock(const BoosterType& type, int32_t count);
    // Granted when the level offers the booster and one is in stock; a granted use costs one, except in the
    // booster's own selection step of its tutorial.
    bool authorize(const BoosterType& type);
    // The booster's selection step, or the empty text for a booster without one.
    static const std::string& selectStep(const BoosterType& type);
    // The tutorial step on screen is that booster's selection step.
    static bool inSelectStep(const BoosterType& type);
};

} // namespace zarrow
