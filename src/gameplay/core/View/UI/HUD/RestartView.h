#pragma once

#include "gameplay/core/View/UI/HUD/InLevelPopup.h"

namespace zarrow {

// "Retry Level?": Yes takes a life and replays the level (the abandoned level is reported then); without a life it
// opens the out-of-lives screen. No and the back key only close it.
class RestartView : public InLevelPopup {
public:
    static inline const std::string NAME = "restartView";
    RestartView();
    void destroyScreen(bool fromBackKey) override;
    bool closed() const { return m_closed; }

protected:
    void onAssetsLoaded() override;
    void onYes() override;
    void onNo() override;

private:
    void restart();
    void close(bool abandoned);
    bool m_closed = false;
};

} // namespace zarrow
