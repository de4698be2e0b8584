#pragma once

#include "ui/BareScreen.h"

#include <cstdint>
#include <functional>

namespace zarrow {

// The pregame screen of a level of the current book (or of an absolute level number). Its contents come later:
// opened, it stands on the back-key stack, and its close runs the closed callback.
class PregameScreen : public BareScreen {
public:
    static inline const std::string NAME = "PregameScreen";

    PregameScreen(int32_t level, std::function<void()> onClosed, bool absolute = false);
    void loadAndDisplay(bool showLoading = true, bool hideLoadingOnComplete = true);

    int32_t level() const { return m_level; }
    bool absolute() const { return m_absolute; }
    // The pregame screen open now, or null.
    static PregameScreen* current() { return static_cast<PregameScreen*>(displaying(NAME)); }

private:
    int32_t m_level;
    bool m_absolute;
};

} // namespace zarrow
