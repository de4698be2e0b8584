#pragma once

#include <functional>

namespace zarrow {

// The back key's and the window-close request's action: with no screen open outside a level, the native quit
// dialog; otherwise a close request on the global bus for the screen on top (or the level's exit offer).
class AndroidExitHelper {
public:
    void closeApplication();
    // Ends the run; OK in the quit dialog.
    void exit();
    void cancelExit() {}

    // What exit() does; the entry point sets it to stop the frame loop.
    void setExitAction(std::function<void()> action) { m_exitAction = std::move(action); }

private:
    std::function<void()> m_exitAction;
};

} // namespace zarrow
