#include "services/ZarrowNativeMisc.h"

#include "platform/core/ServiceSlot.h"

#include "platform/device/NativeDialog.h"

namespace zarrow {

ZarrowNativeMisc& ZarrowNativeMisc::instance() { return platform::ServiceSlot<ZarrowNativeMisc>::get(); }

std::unique_ptr<ZarrowNativeMisc> ZarrowNativeMisc::install(std::unique_ptr<ZarrowNativeMisc> misc) {
    return platform::ServiceSlot<ZarrowNativeMisc>::install(std::move(misc));
}

void ZarrowNativeMisc::displayNativePopup(const std::string& question, const std::string& detail,
                                          const std::string& okLabel, const std::string& cancelLabel,
                                          std::function<void()> onOk, std::function<void()> onCancel) {
    platform::NativeDialog::i().ask(question, detail, okLabel, cancelLabel, std::move(onOk), std::move(onCancel));
}

} // namespace zarrow
