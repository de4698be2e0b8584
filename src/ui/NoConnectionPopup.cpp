#include "ui/NoConnectionPopup.h"

#include "foundation/Locale.h"
#include "ui/MessagePopup.h"

namespace zarrow {

std::shared_ptr<MessagePopup> NoConnectionPopup::show(std::function<void()> onRetry, std::function<void()> onCancel,
                                                      const std::string& key, const std::string& defaultText) {
    auto popup = std::make_shared<MessagePopup>();
    popup->changeText(Locale::i().getString(key, defaultText));
    popup->setCloseCallback(std::move(onRetry));
    popup->setCancelCallback(std::move(onCancel));
    popup->isDisconnected();
    popup->display();
    return popup;
}

} // namespace zarrow
