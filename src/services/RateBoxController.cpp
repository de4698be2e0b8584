/*
 * Drives the platform's rating extension and, on the Kindle variant, the game's own popup. init
 * sets up the extension, may show the popup and reports the launch; later activations report
 * further launches. The popup's answer returns through onPopupAnswer, which either resets the
 * extension's conditions or stores a key that keeps the popup away for the running version.
 */
#include "services/RateBoxController.h"

#include "Constants.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/KeyValueStore.h"
#include "platform/native/RatingExtension.h"
#include "services/MobileUtils.h"
#include "services/RateBoxPopup.h"

#include <iostream>
#include <stdexcept>

namespace zarrow {

namespace {
std::unique_ptr<RateBoxController>& slot() {
    static std::unique_ptr<RateBoxController> controller;
    return controller;
}
// make_unique needs a public constructor, so this flag guards it instead: it is true only while
// getInstance builds the controller, and construction elsewhere throws.
bool& constructing() {
    static bool flag = false;
    return flag;
}
// The reset destroys the controller and with it disposes of the popup; the next getInstance builds
// a new one that has to be initialised again.
const bool registered = platform::ResetRegistry::add("RateBoxController", [] { slot().reset(); }, platform::ResetRegistry::GAME);

// Any stored value blocks the popup, whatever it says. A store that cannot be read blocks it too.
bool popupAllowed() {
    try {
        return platform::KeyValueStore::getLocal("Zarrow").get(RateBoxController::displayKey()).is_null();
    } catch (const std::exception&) {
        return false;
    }
}
} // namespace

RateBoxController& RateBoxController::getInstance() {
    auto& controller = slot();
    if (!controller) {
        constructing() = true;
        controller = std::make_unique<RateBoxController>();
        constructing() = false;
    }
    return *controller;
}

RateBoxController::RateBoxController() {
    if (!constructing()) throw std::logic_error("Calling constructor not allowed! Use getInstance instead.");
}

RateBoxController::~RateBoxController() {
    // Disposing clears the popup's callback, which captures this controller, so a popup still held
    // elsewhere cannot call into a destroyed object.
    if (m_popup) m_popup->disposeContents();
}

// The version is part of the key, so an answer given for one version does not silence the popup in
// the next.
std::string RateBoxController::displayKey() { return DISPLAY_KEY + Constants::VERSION; }

void RateBoxController::init() {
    platform::RatingExtension& extension = platform::RatingExtension::i();
    if (m_isInitialized || !extension.isSupported()) return;
    const Locale& l = Locale::i();
    const bool kindle = Zarrow::i().isKindeVersion();
    const std::string message = MobileUtils::isAndroid() && !kindle
                                    ? l.getString("rate.message.android", "If you like this game, rate us on Google Play!")
                                    : l.getString("rate.message", "If you like this app, please rate it 5 stars!");
    std::string storeId;
    if (MobileUtils::isIOS()) {
        try {
            // The lookup can throw; the id then stays empty and the setup goes on without it.
            storeId = MobileUtils::getValueFromManifest("iTunesAppID").value_or("");
        } catch (const std::exception&) {
        }
    }
    extension.create(storeId, l.getString("rate.title", ""), message);
    if (kindle) {
        extension.setAutoPrompt(false);
        // The conditions are asked before logLaunch below reports the current launch.
        if (popupAllowed() && extension.conditionsMet()) {
            m_popup = std::make_shared<RateBoxPopup>();
            m_popup->setCallback([this](int32_t result) { onPopupAnswer(result); });
            m_popup->changeText(message);
            m_popup->display();
        }
    }
    logLaunch();
    m_isInitialized = true;
    extension.setOutcomeListener([](const std::string&) {});
}

void RateBoxController::logLaunch() {
    platform::RatingExtension& extension = platform::RatingExtension::i();
    // Once the current version is rated, its launches are no longer reported.
    if (extension.ratedCurrentVersion()) return;
    try {
        extension.logLaunch();
    } catch (const std::exception&) {
        // The extension's own bookkeeping; nothing of the game depends on it.
    }
}

void RateBoxController::onActivate() {
    // Activations before init are ignored, since init reports the launch itself.
    if (m_isInitialized) logLaunch();
}

void RateBoxController::onPopupAnswer(int32_t result) {
    // Later stores nothing, so the popup may return once the conditions are met again. Yes and
    // Never both go on to store the key.
    if (result == 0) {
        platform::RatingExtension::i().resetConditions();
        return;
    }
    try {
        auto& store = platform::KeyValueStore::getLocal("Zarrow");
        store.set(displayKey(), "false");
        store.flush();
    } catch (const std::exception& e) {
        std::cerr << "zarrow: the rating answer was not stored: " << e.what() << "\n";
    }
}

void RateBoxController::incrementEventCounter() { platform::RatingExtension::i().logEvent(); }

void RateBoxController::showRatingDialog() {
    const Locale& l = Locale::i();
    platform::RatingExtension::i().showPrompt(l.getString("rate.title", ""), l.getString("rate.message", ""));
}

void RateBoxController::resetRateBox() { platform::RatingExtension::i().resetConditions(); }

} // namespace zarrow
