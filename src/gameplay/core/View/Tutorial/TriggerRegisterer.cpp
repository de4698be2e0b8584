/*
 * Picks a handler class from a trigger element's type attribute, builds it with the settings that
 * type reads, and registers its listeners before returning it. Every branch passes the same
 * manager, tutorial and callback; the differences lie in the extra attributes and their fallbacks.
 * Tutorial calls it twice, once for its display trigger and once for its hide trigger.
 */
#include "gameplay/core/View/Tutorial/TriggerRegisterer.h"

#include "gameplay/core/View/Tutorial/TutorialBombCreatedHandler.h"
#include "gameplay/core/View/Tutorial/TutorialBoosterExecutedHandler.h"
#include "gameplay/core/View/Tutorial/TutorialClosedHandler.h"
#include "gameplay/core/View/Tutorial/TutorialFlowReachHandler.h"
#include "gameplay/core/View/Tutorial/TutorialLevelFinishedHandler.h"
#include "gameplay/core/View/Tutorial/TutorialMatchHandler.h"
#include "gameplay/core/View/Tutorial/TutorialMiniMapFirstHandler.h"
#include "gameplay/core/View/Tutorial/TutorialMiniMapSecondHandler.h"
#include "gameplay/core/View/Tutorial/TutorialScoreHandler.h"
#include "gameplay/core/View/Tutorial/TutorialScreenTapHandler.h"
#include "gameplay/core/View/Tutorial/TutorialTimeHandler.h"
#include "gameplay/core/View/Tutorial/TutorialVariables.h"

#include <limits>

namespace zarrow {

// Built on the first call and shared by reference from then on. The list is separate from the
// comparisons in RegisterTrigger, so a new type has to be added in both.
const std::vector<std::string>& TriggerRegisterer::TYPES() {
    static const std::vector<std::string> types = {"time", "swap", "tutorialClosed", "flowReach", "bombCreated",
                                                   "screenTap", "levelFinished", "boosterExecuted", "minimapFirst",
                                                   "minimapSecond", "score"};
    return types;
}

// The tutorial element is accepted but not read. Tutorial stores the hide handler returned here
// and ignores the display one, so a display handler lives on only through what its registration
// keeps.
std::shared_ptr<TutorialTriggerHandler> TriggerRegisterer::RegisterTrigger(const platform::XmlElement&,
                                                                           const std::shared_ptr<Tutorial>& tutorial,
                                                                           const platform::XmlElement& trigger,
                                                                           TutorialVariables& variables,
                                                                           std::function<void()> callback,
                                                                           TutorialManager& manager) {
    // Stands for a numeric setting that has no value. NaN compares unequal to every number, itself
    // included, so a handler has to test for it with std::isnan and not with ==.
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    const std::string type = trigger.attribute("type");
    // Reads the attribute straight from the trigger, while the flowReach branch takes gridX and
    // gridY through the tutorial's variables.
    auto number = [&](const char* name, double fallback) {
        return TutorialVariables::number(trigger.attribute(name), fallback);
    };
    auto cb = std::move(callback);
    // Stays null when no type matches; the comparison is exact, so "Swap" does not match "swap".
    std::shared_ptr<TutorialTriggerHandler> handler;
    if (type == "time")
        handler = std::make_shared<TutorialTimeHandler>(manager, tutorial, cb, number("levelTime", NaN), number("tutorialTime", -1));
    else if (type == "swap")
        handler = std::make_shared<TutorialMatchHandler>(manager, tutorial, cb, number("waitBeforeHandle", NaN));
    else if (type == "tutorialClosed")
        handler = std::make_shared<TutorialClosedHandler>(manager, tutorial, cb, trigger.attribute("openWhenClosed"));
    else if (type == "flowReach")
        handler = std::make_shared<TutorialFlowReachHandler>(
            manager, tutorial, cb, TutorialVariables::number(variables.attribute(trigger, "gridX"), NaN),
            TutorialVariables::number(variables.attribute(trigger, "gridY"), NaN));
    else if (type == "bombCreated")
        handler = std::make_shared<TutorialBombCreatedHandler>(manager, tutorial, cb, trigger.attribute("bombType"));
    else if (type == "screenTap")
        handler = std::make_shared<TutorialScreenTapHandler>(manager, tutorial, cb, number("tutorialTime", -1));
    else if (type == "levelFinished")
        handler = std::make_shared<TutorialLevelFinishedHandler>(manager, tutorial, cb);
    else if (type == "boosterExecuted")
        handler = std::make_shared<TutorialBoosterExecutedHandler>(manager, tutorial, cb,
                                                                   trigger.attribute("boosterType", "none"));
    else if (type == "minimapFirst")
        handler = std::make_shared<TutorialMiniMapFirstHandler>(manager, tutorial, cb, number("tutorialTime", -1));
    else if (type == "minimapSecond")
        handler = std::make_shared<TutorialMiniMapSecondHandler>(manager, tutorial, cb, number("tutorialTime", -1));
    else if (type == "score")
        handler = std::make_shared<TutorialScoreHandler>(manager, tutorial, cb, number("scoreHandle", NaN));
    // Runs after make_shared has finished, when the handler has an owner and shared_from_this
    // could work; in a constructor it could not.
    if (handler) handler->registerListeners();
    return handler;
}

} // namespace zarrow
