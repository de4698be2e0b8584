#pragma once

namespace zarrow {

// An advertising service; the start-up initialises one when it is set.
class ZarrowAdsManager {
public:
    virtual ~ZarrowAdsManager() = default;
    virtual void init() = 0;
    // A page of the maker's other applications.
    virtual void showMoreAppPage() {}
    // Loads an interstitial ahead of the level that may show it.
    virtual void cacheInterstitial() {}
};

} // namespace zarrow
