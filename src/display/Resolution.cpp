/*
 * Holds the table of design sizes and picks one by platform and device flags. The lookups return
 * pointers to these static constants, so callers must not delete them, while the orientation
 * methods return copies.
 */
#include "display/Resolution.h"

#include "Constants.h"
#include "Platforms.h"

namespace zarrow {

const Resolution Resolution::IPHONE4_LOW_PORTRAIT(320, 480);
const Resolution Resolution::IPHONE4_LOW_LANDSCAPE(480, 320);
const Resolution Resolution::IPHONE4_RETINA_PORTRAIT(640, 960);
const Resolution Resolution::IPHONE4_RETINA_LANDSCAPE(960, 640);
const Resolution Resolution::IPAD_LOW_PORTRAIT(768, 1024);
const Resolution Resolution::IPAD_LOW_LANDSCAPE(1024, 768);
const Resolution Resolution::IPAD_RETINA_PORTRAIT(1536, 2048);
const Resolution Resolution::IPAD_RETINA_LANDSCAPE(2048, 1536);
const Resolution Resolution::IPHONE5_RETINA_PORTRAIT(640, 1136);
const Resolution Resolution::IPHONE5_RETINA_LANDSCAPE(1136, 640);
const Resolution Resolution::WEB_FACEBOOK(760, 580);

// On iOS the iphone5 flag wins over ipad, and wideScreen counts only on Android. An unknown
// platform gives null, which callers must test.
const Resolution* Resolution::forPlatform(const std::string& platform, bool wideScreen, bool iphone5, bool ipad) {
    if (platform == Platforms::FACEBOOK || platform == Platforms::TESTER_APP) return &WEB_FACEBOOK;
    if (platform == Platforms::IOS) {
        if (iphone5) return &IPHONE5_RETINA_LANDSCAPE;
        return ipad ? &IPAD_LOW_LANDSCAPE : &IPHONE4_RETINA_LANDSCAPE;
    }
    if (platform == Platforms::ANDROID) return wideScreen ? &IPHONE5_RETINA_LANDSCAPE : &IPAD_LOW_LANDSCAPE;
    return nullptr;
}

const Resolution* Resolution::getResolution() {
    // Every Android device counts as wide; this build has no iOS device to ask about.
    const bool android = Constants::PLATFORM == Platforms::ANDROID;
    // On Android this gives 1136 by 640.
    return forPlatform(Constants::PLATFORM, android, false, false);
}

Resolution Resolution::getResolutionOrientation(bool landscape) {
    const Resolution* design = getResolution();
    return design ? design->getOrientation(landscape) : Resolution();
}

// Takes the stored size as landscape: 1136 by 640 asked for portrait gives 640 by 1136. Calling it
// on a portrait constant with false therefore turns that one to landscape.
Resolution Resolution::getOrientation(bool landscape) const {
    return landscape ? Resolution(width, height) : Resolution(height, width);
}

} // namespace zarrow
