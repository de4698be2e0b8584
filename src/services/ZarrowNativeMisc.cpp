#include "services/ZarrowNativeMisc.h"

#include "platform/device/NativeDialog.h"

namespace zarrow {

namespace {
std::unique_ptr<ZarrowNativeMisc>& slot() {
    static std::unique_ptr<ZarrowNativeMisc> misc;
    return misc;
}
} // namespace

ZarrowNativeMisc& ZarrowNativeMisc::instance() {
    if (!slot()) slot() = std::make_unique<ZarrowNativeMisc>();
    return *slot();
}

std::unique_ptr<ZarrowNativeMisc> ZarrowNativeMisc::install(std::unique_ptr<ZarrowNativeMisc> misc) {
    auto old = std::move(slot());
    slot() = std::move(misc);
    return old;
}

void ZarrowNativeMisc::displayNativePopup(const std::string& question, const std::string& detail,
                                          const std::string& okLabel, const std::string& cancelLabel,
                                          std::function<void()> onOk, std::function<void()> onCancel) {
    platform::NativeDialog::i().ask(question, detail, okLabel, cancelLabel, std::move(onOk), std::move(onCancel));
}

} // namespace zarrow
