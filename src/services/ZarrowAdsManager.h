#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zarrow {

// An interstitial-ads service. The game calls it only where one is installed; this build installs none.
class ZarrowAdsManager {
public:
    using Outcome = std::function<void()>;

    virtual ~ZarrowAdsManager() = default;
    virtual void init() = 0;
    // A page of the maker's other applications.
    virtual bool showMoreAppPage() { return false; }
    // Loads an interstitial ahead of the level that may show it.
    virtual void cacheInterstitial(std::function<void()> onCached = nullptr) {}
    // Shows an interstitial; each outcome means it is over.
    virtual void displayInterstitial(const std::optional<std::string>& placement, Outcome onClosed, Outcome onFailed,
                                     Outcome onClicked, Outcome onSkipped, int32_t level) {
        if (onSkipped) onSkipped();
    }
};

} // namespace zarrow
