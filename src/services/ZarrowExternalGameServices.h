#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// The external game services (leaderboards, achievements) and their sign-in. A desktop has none: the sign-in
// answers success at once, as for a player who chose to skip it.
class ZarrowExternalGameServices {
public:
    virtual ~ZarrowExternalGameServices() = default;

    static ZarrowExternalGameServices& instance();
    static std::unique_ptr<ZarrowExternalGameServices> install(std::unique_ptr<ZarrowExternalGameServices> s);

    virtual void init() {}
    virtual void signIn(std::function<void()> onSuccess, std::function<void(const std::string&)> onError) {
        if (onSuccess) onSuccess();
    }
    // The services' own menu, signing in first when needed; the desktop has none.
    virtual void showMainScreen(std::function<void()> onSuccess, std::function<void(const std::string&)> onError) {
        if (onSuccess) onSuccess();
    }
};

} // namespace zarrow
