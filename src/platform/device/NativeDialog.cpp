/*
 * Shows SDL's blocking message boxes for questions and notices, and keeps the dialog in use in a
 * service slot whose default type is the SDL one. Both kinds of box hold the calling thread until
 * they close.
 */
#include "platform/device/NativeDialog.h"

#include "platform/core/ServiceSlot.h"

#include <SDL.h>

namespace zarrow::platform {

namespace {
using Slot = ServiceSlot<NativeDialog, NativeDialogSdl, ResetRegistry::PLATFORM>;
} // namespace

NativeDialog& NativeDialog::i() {
    return Slot::get();
}

std::unique_ptr<NativeDialog> NativeDialog::install(std::unique_ptr<NativeDialog> dialog) {
    return Slot::install(std::move(dialog));
}

void NativeDialogSdl::ask(const std::string& question, const std::string& detail, const std::string& okLabel,
                          const std::string& cancelLabel, std::function<void()> onOk,
                          std::function<void()> onCancel) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, cancelLabel.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, okLabel.c_str()},
    };
    // With "Quit?" and "Progress is kept." the text is "Quit?\nProgress is kept."; an empty detail
    // adds no trailing newline.
    const std::string message = detail.empty() ? question : question + "\n" + detail;
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, SDL_GL_GetCurrentWindow(), "Zarrow", message.c_str(),
                                  2, buttons, nullptr};
    int pressed = 0;
    // No message box (no display): the safe answer is to stay.
    if (SDL_ShowMessageBox(&data, &pressed) != 0) pressed = 0;
    // Only id 1 confirms; any other value counts as a refusal, so one callback at most runs, and
    // an empty one is skipped.
    if (pressed == 1) {
        if (onOk) onOk();
    } else if (onCancel) {
        onCancel();
    }
}

void NativeDialogSdl::tell(Notice kind, const std::string& message) {
    // SDL can show a box before video is initialised, which would stall an offscreen run.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    const Uint32 flags = kind == Notice::Error     ? SDL_MESSAGEBOX_ERROR
                         : kind == Notice::Warning ? SDL_MESSAGEBOX_WARNING
                                                   : SDL_MESSAGEBOX_INFORMATION;
    // Without a current GL window the focused one becomes the parent; if both are null, the box
    // has no parent.
    SDL_Window* parent = SDL_GL_GetCurrentWindow();
    if (!parent) parent = SDL_GetKeyboardFocus();
    SDL_ShowSimpleMessageBox(flags, "Zarrow", message.c_str(), parent);
}

} // namespace zarrow::platform
