/*
 * Turns a close request into the quit dialog or a CLOSE_EVENT on the global bus, depending on the
 * open screens and the display state. OK in the dialog leads to exit, which runs the action set
 * beforehand.
 */
#include "AndroidExitHelper.h"

#include "BasicController.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "services/ZarrowNativeMisc.h"
#include "ui/CloseScreenEvent.h"
#include "ui/StackScreens.h"

namespace zarrow {

void AndroidExitHelper::closeApplication() {
    if (StackScreens::i().stackScreens().empty() && Zarrow::i().displayState() != Zarrow::DISPLAYING_LEVEL) {
        // Before a language file is loaded these are the defaults.
        const Locale& l = Locale::i();
        // The OK callback captures `this`, so the helper must outlive the dialog.
        ZarrowNativeMisc::instance().displayNativePopup(
            l.getString("quit.label", "Do you want to quit Zarrow?"), l.getString("quit.options", ""),
            l.getString("quit.ok", "OK"), l.getString("quit.cancel", "CANCEL"), [this] { exit(); }, [] {});
        return;
    }
    CloseScreenEvent event(CloseScreenEvent::CLOSE_EVENT);
    BasicController::getInstance().dispatchEvent(event);
}

void AndroidExitHelper::exit() {
    if (m_exitAction) m_exitAction();
}

} // namespace zarrow
