#pragma once

#include <memory>
#include <string>

namespace zarrow {

class RateBoxPopup;

// Starts the device's rating prompt and reports launches to it. On the Kindle variant the prompt's own display is
// off and the game's popup shows instead, until the player answers Yes or Never for the running version (the key
// "displayRateBox" + version of the local store "Zarrow"). Without the rating extension nothing happens, and a
// later init tries again.
class RateBoxController {
public:
    static inline const std::string DISPLAY_KEY = "displayRateBox";

    static RateBoxController& getInstance();
    RateBoxController();
    ~RateBoxController();

    void init();
    void incrementEventCounter();
    void showRatingDialog();
    void resetRateBox();
    void showInfo() {}

    bool initialized() const { return m_isInitialized; }
    RateBoxPopup* popup() const { return m_popup.get(); }
    // The popup's answer: 1 Yes, 0 Later, -1 Never.
    void onPopupAnswer(int32_t result);
    // Called on every activation of the application once initialised.
    void onActivate();
    static std::string displayKey();

private:
    void logLaunch();

    bool m_isInitialized = false;
    std::shared_ptr<RateBoxPopup> m_popup;
};

} // namespace zarrow
