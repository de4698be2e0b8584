#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// What the book records need of the content services: resolving a logical content path, fetching a file as text,
// and expanding the version, resolution and platform markers of a picture path. The default reads the app
// directory as it is; start-up installs the content path resolver and loader in its place.
class ProgressContent {
public:
    using TextCallback = std::function<void(const std::string&)>;

    virtual ~ProgressContent() = default;

    static ProgressContent& i();
    // Replaces the installed services (null restores the default); returns the previous ones.
    static std::unique_ptr<ProgressContent> install(std::unique_ptr<ProgressContent> content);

    // The location to load a logical content path from.
    virtual std::string getPath(const std::string& logicalPath);
    // Fetches a file as text (a leading byte-order mark dropped); calls exactly one of the two, possibly later.
    virtual void loadText(const std::string& path, TextCallback onText, TextCallback onError);
    // The first "[VERSION]" replaced by the content version, then the first "[HRES]" and "[PLATFORM]" by the
    // device's folders ("Iphone/" and "android_16_9" on the wide-screen Android layout).
    virtual std::string expandExtended(const std::string& path);
};

} // namespace zarrow
