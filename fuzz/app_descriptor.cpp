// The app descriptor and its manifest fragments: a value found, or none, never a crash.
#include "services/MobileUtils.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)zarrow::MobileUtils::androidManifestValue(text, "FacebookAppID");
    (void)zarrow::MobileUtils::iosManifestValue(text, "iTunesAppID");
    return 0;
}
