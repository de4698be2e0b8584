// A push notification's raw payload as the device hands it over: a landing read, or nothing changed.
#include "logic/pushnotifications/EasyPushService.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string payload(reinterpret_cast<const char*>(data), size);
    (void)zarrow::EasyPushService::landsOnMessages(payload);
    return 0;
}
