#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {

// The device's native yes/no dialog. The installed one is a system message box unless something else was installed.
class NativeDialog {
public:
    virtual ~NativeDialog() = default;

    static NativeDialog& i();
    // Replaces the dialog in use (null restores the system one); returns the previous one.
    static std::unique_ptr<NativeDialog> install(std::unique_ptr<NativeDialog> dialog);

    // Exactly one of the two functions runs, once the player has answered.
    virtual void ask(const std::string& question, const std::string& detail, const std::string& okLabel,
                     const std::string& cancelLabel, std::function<void()> onOk, std::function<void()> onCancel) = 0;

    enum class Notice { Information, Warning, Error };
    // A message with one button to close it; returns once the player has closed it.
    virtual void tell(Notice kind, const std::string& message) = 0;
};

// A system message box; it holds the frame until the player answers, as the device's dialog does. A program
// that has opened no window (an offscreen run) shows no notice box.
class NativeDialogSdl : public NativeDialog {
public:
    void ask(const std::string& question, const std::string& detail, const std::string& okLabel,
             const std::string& cancelLabel, std::function<void()> onOk, std::function<void()> onCancel) override;
    void tell(Notice kind, const std::string& message) override;
};

} // namespace zarrow::platform
