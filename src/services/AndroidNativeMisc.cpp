/*
 * Asks a two-button question through the device's native dialog and turns the pressed button's
 * label into a call of onOk or onCancel.
 */
#include "services/AndroidNativeMisc.h"

#include "platform/device/NativeDialog.h"

namespace zarrow {

// The desktop always has its dialog; the installed one is asked at each question.
void AndroidNativeMisc::init() { m_initialized = true; }

void AndroidNativeMisc::displayNativePopup(const std::string& question, const std::string& detail,
                                           const std::string& okLabel, const std::string& cancelLabel,
                                           std::function<void()> onOk, std::function<void()> onCancel) {
    // Before init() the question is dropped and neither callback runs.
    if (!m_initialized) return;
    // Labels and callbacks are captured by copy, so the answer may come after this method has
    // returned.
    auto dismissed = [okLabel, onOk, onCancel](const std::string& pressed) {
        if (pressed == okLabel) {
            if (onOk) onOk();
        } else if (onCancel) {
            onCancel();
        }
    };
    platform::NativeDialog::i().ask(question, detail, okLabel, cancelLabel, [dismissed, okLabel] { dismissed(okLabel); },
                  [dismissed, cancelLabel] { dismissed(cancelLabel); });
}

} // namespace zarrow
