#pragma once

#include "ui/BareScreen.h"

#include <functional>

namespace zarrow {

// The out-of-lives screen. It needs the game server: offline it shows the Retry/Cancel notice instead, whose end
// counts as the screen's close.
class GetLivesScreen : public BareScreen {
public:
    static inline const std::string NAME = "GetLivesScreen";

    static void display(bool inGame = false, std::function<void()> onBuySuccess = nullptr,
                        std::function<void()> onClose = nullptr);
    static bool isDisplaying();

    GetLivesScreen();

private:
    static void open(bool inGame, std::function<void()> onBuySuccess, std::function<void()> onClose);
};

} // namespace zarrow
