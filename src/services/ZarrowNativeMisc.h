#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// The device's native helpers the game calls: the modal yes/no dialog. This base shows nothing and calls nothing; a
// device installs its own.
class ZarrowNativeMisc {
public:
    virtual ~ZarrowNativeMisc() = default;

    static ZarrowNativeMisc& instance();
    static std::unique_ptr<ZarrowNativeMisc> install(std::unique_ptr<ZarrowNativeMisc> misc);

    virtual void init() {}
    // Exactly one of the two runs once the player answers; the base never asks.
    virtual void displayNativePopup(const std::string& question, const std::string& detail,
                                    const std::string& okLabel, const std::string& cancelLabel,
                                    std::function<void()> onOk, std::function<void()> onCancel) {}
};

} // namespace zarrow
