#pragma once

namespace zarrow {

// An advertising service; the start-up initialises one when it is set.
class ZarrowAdsManager {
public:
    virtual ~ZarrowAdsManager() = default;
    virtual void init() = 0;
};

} // namespace zarrow
