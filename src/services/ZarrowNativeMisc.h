#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// The device's native helpers the game calls; here, the native yes/no dialog.
class ZarrowNativeMisc {
public:
    virtual ~ZarrowNativeMisc() = default;

    static ZarrowNativeMisc& instance();
    static std::unique_ptr<ZarrowNativeMisc> install(std::unique_ptr<ZarrowNativeMisc> misc);

    virtual void init() {}
    // OK runs onOk, the other button onCancel.
    virtual void displayNativePopup(const std::string& question, const std::string& detail,
                                    const std::string& okLabel, const std::string& cancelLabel,
                                    std::function<void()> onOk, std::function<void()> onCancel);
};

} // namespace zarrow
