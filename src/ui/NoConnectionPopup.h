#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

class MessagePopup;

// The Retry/Cancel notice that a screen needing the game server shows instead of opening offline.
class NoConnectionPopup {
public:
    static inline const std::string FAIL_KEY = "connectionFail.message";
    static inline const std::string FAIL_TEXT = "Connect Fail to Server.";

    // Retry (and the cross) runs onRetry, Cancel runs onCancel, each after the popup has faded out.
    static std::shared_ptr<MessagePopup> show(std::function<void()> onRetry, std::function<void()> onCancel,
                                              const std::string& key = FAIL_KEY,
                                              const std::string& defaultText = "Can't connect to server");
    // "Connect Fail to Server." with Retry and Cancel.
    static std::shared_ptr<MessagePopup> showFail(std::function<void()> onRetry, std::function<void()> onCancel);
    // "Connect Fail to Server." with OK only: nothing to try again.
    static std::shared_ptr<MessagePopup> showFailNotice();
    // The words of both, in the player's language.
    static std::string failText();
};

} // namespace zarrow
