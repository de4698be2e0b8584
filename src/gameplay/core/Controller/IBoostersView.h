#pragma once

#include <optional>
#include <string>

namespace zarrow {

class BoosterType;

// What booster use and the stock re-read need of the running level's screen: its view event hub, its tutorial
// engine and the in-screen loading indicator.
class IBoostersView {
public:
    // Event types fired on the view's event hub, without payload.
    static inline const std::string BOOSTER_PURCHASED = "booster.purchased";
    static inline const std::string BOOSTER_PURCHASED_ERROR = "booster.purchased.error";

    virtual ~IBoostersView() = default;

    // The running level's screen; null while none is up, and then its events are dropped.
    static IBoostersView* current() { return s_current; }
    static void setCurrent(IBoostersView* view) { s_current = view; }

    virtual void dispatchViewEvent(const std::string& type) = 0;
    // "tutorial.booster.executed" with the booster.
    virtual void fireTutorialBoosterExecuted(const BoosterType& type) = 0;
    // The id of the tutorial step on screen; none while no tutorial is shown.
    virtual std::optional<std::string> displayedTutorialId() = 0;
    virtual void hideIntermediateLoading() = 0;

private:
    static inline IBoostersView* s_current = nullptr;
};

} // namespace zarrow
