/*
 * Queues the font description and its picture from the versioned atlas folder, and registers the
 * pair as "Fonts" once it has loaded.
 */
#include "ui/ModeFonts.h"

#include "Constants.h"
#include "foundation/Assets.h"
#include "platform/device/LoaderQueue.h"
#include "util/PlatformUtils.h"

#include <iostream>

namespace zarrow {

void ModeFonts::queue(platform::LoaderQueue& queue) {
    const std::string dir = "content/v" + Constants::VERSION + "/atlas/[PLATFORM]/";
    queue.append(platform::LoaderKind::Xml, PlatformUtils::expand(dir + "fonts.xml"), "FontsFnt");
    queue.append(platform::LoaderKind::Image, PlatformUtils::expand(dir + "fonts.png"), "FontsTx");
}

void ModeFonts::registerLoaded() {
    // A standard exception is logged and goes no further, so the caller carries on.
    try {
        Assets::loadAndRegisterFonts("Fonts");
    } catch (const std::exception& e) {
        std::cerr << "zarrow: fonts: " << e.what() << "\n";
    }
}

} // namespace zarrow
