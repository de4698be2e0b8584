#pragma once

#include "ui/BareScreen.h"

namespace zarrow {

// The credits. Its page comes later: opened, it stands on the back-key stack until closed.
class CreditsScreen : public BareScreen {
public:
    static inline const std::string NAME = "CreditsScreen";

    CreditsScreen() : BareScreen(NAME) {}
    void loadAndDisplay(bool showLoading = true, bool hideLoadingOnComplete = true) { open(); }
    bool isDisplaying() const { return opened() && !isDisposed(); }
    void disposeContents() { close(); }
};

} // namespace zarrow
