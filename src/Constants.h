#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarrow {

// The build's configuration (the Android build). Everything is fixed except SERVER_VERSION and CONTENT. Deployment
// identifiers and credentials are settings (platform::Settings), "" when not configured.
// The texts are initialised with the program, so they are not for use from other static initialisers.
class Constants {
public:
    // The application's version number, as the app descriptor gives it.
    static constexpr std::string_view APP_VERSION_NUMBER = "1.65.0";
    // The content version of a version number: up to the first "." and at most two characters after it, ending at a
    // second ".".
    static std::string versionFromNumber(std::string_view versionNumber);

    static inline const std::string VERSION = versionFromNumber(APP_VERSION_NUMBER);
    static inline const std::string MINOR_VERSION = "001";
    static inline const std::string VERSION_CODE = "1001000";
    // Set when the server reports its version.
    static inline std::string SERVER_VERSION;
    static inline const std::string PLATFORM = "Android";
    static inline const std::string PLATFORM_PREFIX = "Android_";
    // The folder of the content shipped inside the app.
    static inline std::string CONTENT = "contentAndroid";
    static constexpr bool IS_MOBILE = true;
    static constexpr bool CAN_ROTATE = true;
    // One animation step of about a 24th of a second; deliberately not exactly 1/24.
    static constexpr double FACTOR_24 = 0.0416;
    static constexpr int32_t LEVELS_AVAILABLE = 82;
    static inline const std::string GAME_NAME = "ZarrowProd";
    static inline const std::string FB_APP_NAME = "zarrowgame";

    // Settings of the deployment (keys of the same names).
    static std::string GAME_ID();
    static std::string GAME_URL();
    static std::string FB_APP_ID();
    // The push service's Base64 "key:secret", sent as HTTP Basic credentials. A secret: never log it.
    static std::string UA_KEY();

    // Built-in pictures and their layout descriptors, available before any content loads: files of the app
    // directory, relative to it.
    static inline const std::string LOADING_IMAGE = "embedded/loading.png";
    static inline const std::string LOADING_ATLAS = "embedded/loading.sym";
    static inline const std::string CONFIRMATION_IMAGE = "embedded/confirmation.png";
    static inline const std::string CONFIRMATION_ATLAS = "embedded/confirmation.sym";
    static inline const std::string RATEBOX_IMAGE = "embedded/ratebox.png";
    static inline const std::string RATEBOX_ATLAS = "embedded/ratebox.sym";
    static inline const std::string PUBLISHER_LOGO_IMAGE = "embedded/publisherLogo.png";

    // A built-in sound effect: the name it is registered under and the id of its sound in the content.
    struct EmbeddedSound {
        std::string name;
        std::string soundId;
    };
    // The built-in effects in table order; a name may be listed more than once.
    static const std::vector<EmbeddedSound>& embeddedSounds();
    // The first entry of the table with that name, or null when there is none.
    static const EmbeddedSound* getEmbeddedClass(std::string_view soundName);
};

} // namespace zarrow
