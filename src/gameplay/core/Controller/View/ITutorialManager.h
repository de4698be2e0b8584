#pragma once

#include <string>

namespace zarrow {

// The running level's tutorial engine.
class ITutorialManager {
public:
    static inline const std::string HAMMER_TUTORIAL_SELECT = "hammerTutorial_select";
    static inline const std::string HAMMER_TUTORIAL_CONGRATULATION = "hammerTutorial_congratulation";
    static inline const std::string PAVINA_TUTORIAL_SELECT = "pavinaTutorial_select";
    static inline const std::string PAVINA_TUTORIAL_CONGRATULATION = "pavinaTutorial_congratulation";
    static inline const std::string MOVES_EXTENSION_TUTORIAL_SELECT = "movesExtensionTutorial_select";

    virtual ~ITutorialManager() = default;
    virtual bool displayingTutorial() = 0;
    // The step on screen; read only while displayingTutorial() is true.
    virtual const std::string& id() = 0;
};

} // namespace zarrow
