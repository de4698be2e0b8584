#pragma once

#include "services/ZarrowNativeMisc.h"

namespace zarrow {

namespace platform {
class NativeDialog;
}

// The Android build's dialog service over the device's native dialog. The answer is read from the label of the
// button pressed: one equal to the OK label means OK, so an OK label equal to the cancel label always means OK.
class AndroidNativeMisc : public ZarrowNativeMisc {
public:
    void init() override;
    void displayNativePopup(const std::string& question, const std::string& detail, const std::string& okLabel,
                            const std::string& cancelLabel, std::function<void()> onOk,
                            std::function<void()> onCancel) override;

    bool initialized() const { return m_initialized; }

private:
    bool m_initialized = false;
};

} // namespace zarrow
