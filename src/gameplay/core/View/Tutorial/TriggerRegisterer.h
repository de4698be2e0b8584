#pragma once

#include "platform/object/XmlElement.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

class Tutorial;
class TutorialManager;
class TutorialTriggerHandler;
class TutorialVariables;

// Turns a trigger element into its handler, listening on the level's event hub.
class TriggerRegisterer {
public:
    // The trigger types a description may name.
    static const std::vector<std::string>& TYPES();

    // Makes and registers the handler of the trigger's type; null (nothing registered) for an unknown type.
    static std::shared_ptr<TutorialTriggerHandler> RegisterTrigger(const platform::XmlElement& tutorialElement,
                                                                   const std::shared_ptr<Tutorial>& tutorial,
                                                                   const platform::XmlElement& trigger,
                                                                   TutorialVariables& variables,
                                                                   std::function<void()> callback,
                                                                   TutorialManager& manager);
};

} // namespace zarrow
