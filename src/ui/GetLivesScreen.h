#pragma once

#include <functional>
#include <memory>

namespace zarrow {

class MessagePopup;

// The out-of-lives screen as the level asks for it: offline it offers a reconnection; the lives shop itself is not
// part of this build, so the screen tells the player no life is left and reports, on closing, that none was bought.
class GetLivesScreen {
public:
    using AfterBuying = std::function<void(bool bought)>;

    // Ignored while a screen is open.
    static void display(bool inLevel, AfterBuying afterBuying = nullptr);
    static bool isOpen();
    // Closes an open screen as if closed without buying; for tests and teardown.
    static void close();
};

} // namespace zarrow
