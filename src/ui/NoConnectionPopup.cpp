/*
 * Builds MessagePopup notices for a lost connection: each factory looks up its text, sets any
 * callbacks, displays the popup and hands it back to the caller.
 */
#include "ui/NoConnectionPopup.h"

#include "foundation/Locale.h"
#include "ui/MessagePopup.h"

namespace zarrow {

std::shared_ptr<MessagePopup> NoConnectionPopup::show(std::function<void()> onRetry, std::function<void()> onCancel,
                                                      const std::string& key, const std::string& defaultText) {
    auto popup = std::make_shared<MessagePopup>();
    popup->changeText(Locale::i().getString(key, defaultText));
    // Both callbacks are in place before display, so the popup opens fully set up.
    popup->setCloseCallback(std::move(onRetry));
    popup->setCancelCallback(std::move(onCancel));
    popup->isDisconnected();
    popup->display();
    return popup;
}

std::shared_ptr<MessagePopup> NoConnectionPopup::showFail(std::function<void()> onRetry, std::function<void()> onCancel) {
    return show(std::move(onRetry), std::move(onCancel), FAIL_KEY, FAIL_TEXT);
}

std::shared_ptr<MessagePopup> NoConnectionPopup::showFailNotice() {
    // No callback is set here, so closing this one runs nothing of the caller's.
    auto popup = std::make_shared<MessagePopup>();
    popup->changeText(failText());
    popup->display();
    return popup;
}

std::string NoConnectionPopup::failText() { return Locale::i().getString(FAIL_KEY, FAIL_TEXT); }

} // namespace zarrow
