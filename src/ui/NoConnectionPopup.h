#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

class MessagePopup;

// The Retry/Cancel notice that a screen needing the game server shows instead of opening offline.
class NoConnectionPopup {
public:
    // Retry (and the cross) runs onRetry, Cancel runs onCancel, each after the popup has faded out.
    static std::shared_ptr<MessagePopup> show(std::function<void()> onRetry, std::function<void()> onCancel,
                                              const std::string& key = "connectionFail.message",
                                              const std::string& defaultText = "Can't connect to server");
};

} // namespace zarrow
