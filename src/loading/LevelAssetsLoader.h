#pragma once

#include "gameplay/core/util/BinaryLevelData.h"
#include "platform/core/Lifetime.h"
#include "progress/LevelVO.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zarrow::platform {
class LoaderQueue;
}

namespace zarrow {

class Loader;
class StoreItem;

// Loads what a level needs besides its level file, under the loading screen: first the gameplay atlases, then the
// view's items (view configuration, fonts, region pictures, the in-level UI pack, the tutorials, the musics and,
// while connected in a story or puzzle book, the pictures shown after a win); then it fetches four store prices one
// after the other and calls the continuation once. A failed item that is not optional, or content that cannot be
// used, takes the loader's error road (the message, then the map) and the continuation never comes.
class LevelAssetsLoader {
public:
    static constexpr double PRICE_TIMEOUT = 2;
    static constexpr int32_t OBSTACLE_PAGES = 2;

    // The last price text of each store item, kept across levels. A price that did not come within its time-out
    // (or could not be asked for) is absent: it is unknown, not free.
    static std::map<const StoreItem*, std::string>& itemsPrice();

    LevelAssetsLoader(BinaryLevelData levelData, LevelVO level, Loader& loader);
    ~LevelAssetsLoader();
    LevelAssetsLoader(const LevelAssetsLoader&) = delete;
    LevelAssetsLoader& operator=(const LevelAssetsLoader&) = delete;

    void load(std::function<void()> onComplete);
    // Releases what the loader registered; an answer still pending is then ignored.
    void dispose();
    const BinaryLevelData& levelXML() const { return m_levelXML; }
    bool assetsLoaded() const { return m_assetsLoaded; }

private:
    void loadAtlas();
    void parseAtlas();
    void loadIngame();
    void loaderDone();
    // One step of the price chain: fetch the item's price, store it, then go on.
    void fetchPrice(const StoreItem& item, std::function<void()> next);
    void onExtendIngamePriceObtained();
    // The error road, with the level's file and the fault.
    void fail(const std::string& fault);

    BinaryLevelData m_levelXML;
    LevelVO m_level;
    Loader* m_loader;
    std::shared_ptr<platform::LoaderQueue> m_queue;
    std::function<void()> m_onComplete;
    bool m_assetsLoaded = false;
    // Advertisements would close this gate; none show in this build, so it is open from load on.
    bool m_interstitialClosed = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
