/*
 * Fetches a level's assets in two queues run one after the other on the same Loader, then asks for
 * store prices and hands over to the caller's continuation. Control goes from load through
 * loadAtlas, parseAtlas, loadIngame, loaderDone and the fetchPrice chain to
 * onExtendIngamePriceObtained, each step set off by the end of the one before. The waits between
 * steps are tied to m_lifetime, so dispose cuts the path wherever it stands. A fault caught on the
 * way goes to fail, and the path stops with m_assetsLoaded still false. Prices outlive a single
 * loader, as they sit in one static map.
 */
#include "loading/LevelAssetsLoader.h"

#include "gameplay/core/View/Board/Decorations/BookBoosterDecorationAssets.h"
#include "gameplay/core/View/Board/Decorations/LoseConditionExtendedDecorationAssets.h"
#include "gameplay/core/View/Board/Decorations/MachineDecorationAssets.h"
#include "Constants.h"
#include "DynamicCache/LevelAssetsCacheHelper.h"
#include "TimeoutCall.h"
#include "Zarrow.h"
#include "foundation/Assets.h"
#include "logic/PIOPayments.h"
#include "logic/StoreItem.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/ViewConfig.h"
#include "loading/AtlasPack.h"
#include "loading/GameUIPackCheck.h"
#include "gameplay/core/View/Board/EndGame/WinObjectsPack.h"
#include "gameplay/core/View/ReadyGoAnimation.h"
#include "loading/Loader.h"
#include "logic/LogicFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "ui/ImageUtil.h"
#include "ui/IntermediateLoading.h"
#include "ui/Jukebox.h"
#include "util/PlatformUtils.h"

#include <any>
#include <iostream>
#include <exception>

namespace zarrow {

namespace {

const std::string V = "content/v" + Constants::VERSION;
// Paths built on P still hold [PLATFORM] and go through PlatformUtils::expand before they are
// queued; those on V alone have no placeholder and are queued as they are.
const std::string P = V + "/atlas/[PLATFORM]/";

// Static initialisation does the registering, and the bool only gives it something to initialise.
// The reset empties the price map, which would otherwise carry its prices across.
const bool registered = platform::ResetRegistry::add("Level prices", [] { LevelAssetsLoader::itemsPrice().clear(); });

platform::LoaderItem::Options optionalItem() {
    platform::LoaderItem::Options options;
    options.optional = true;
    // The empty handler keeps a failure silent, where required() logs the file.
    options.onError = [](platform::LoaderItem&, const std::string&) {};
    return options;
}

// A required item names its file when it fails; the loader's error road follows.
platform::LoaderItem::Options required(const std::string& path) {
    platform::LoaderItem::Options options;
    // The path is captured by value, because the handler runs after the caller's string may be
    // gone.
    options.onError = [path](platform::LoaderItem&, const std::string& message) {
        std::cerr << "zarrow: level asset " << path << ": " << message << "\n";
    };
    return options;
}

// Text is preferred, then raw bytes taken as characters; content with neither gives an empty
// string, not an error.
std::string text(const platform::LoaderContent& content) {
    if (content.text) return *content.text;
    if (content.bytes) return {content.bytes->begin(), content.bytes->end()};
    return {};
}

} // namespace

std::map<const StoreItem*, std::string>& LevelAssetsLoader::itemsPrice() {
    // A function-local static is built on first use, so the reset registered above depends on no
    // initialisation order. Keys are addresses: a price is found again only through the same
    // StoreItem object.
    static std::map<const StoreItem*, std::string> prices;
    return prices;
}

// The loader is not owned and is kept as a bare pointer, so it must stay alive until this object
// is disposed.
LevelAssetsLoader::LevelAssetsLoader(BinaryLevelData levelData, LevelVO level, Loader& loader)
    : m_levelXML(std::move(levelData)), m_level(std::move(level)), m_loader(&loader) {}

LevelAssetsLoader::~LevelAssetsLoader() { dispose(); }

void LevelAssetsLoader::load(std::function<void()> onComplete) {
    m_assetsLoaded = false;
    // The last step tests this gate; were it still closed there, the continuation would not run.
    m_interstitialClosed = true;
    m_onComplete = std::move(onComplete);
    loadAtlas();
}

void LevelAssetsLoader::loadAtlas() {
    m_queue = platform::LoaderQueue::make("atlasQueue");
    platform::LoaderQueue& q = *m_queue;
    auto add = [&q](platform::LoaderKind kind, const std::string& path, const std::string& name) {
        q.append(kind, path, name, required(path));
    };
    add(platform::LoaderKind::Xml, PlatformUtils::expand(P + "gameplay.xml", true), Atlas::GAMEPLAY_XML);
    add(platform::LoaderKind::Image, PlatformUtils::expand(P + "gameplay.png", true), Atlas::GAMEPLAY);
    // Each name is the key parseAtlas looks the item up by, so both loops must build names alike.
    // With OBSTACLE_PAGES at 2, i takes 0 and 1, giving obstacles_0.xml and obstacles_1.xml with a
    // texture for each.
    for (int32_t i = 0; i < OBSTACLE_PAGES; ++i) {
        const std::string page = std::to_string(i);
        add(platform::LoaderKind::Xml, PlatformUtils::expand(P + "obstacles_" + page + ".xml", true),
            Atlas::OBSTACLES_XML + page);
        const std::string texture = PlatformUtils::expand(P + "obstacles_" + page, true);
        // The texture path goes in without its extension, which is added here only for the name a
        // failure prints.
        ImageUtil::getLoader(q, texture, Atlas::OBSTACLES + page, required(texture + ImageUtil::EXTENSION));
    }
    // This queue gets offset 0 and factor 0.3 of the progress. The false below turns autoHide off,
    // because the screen must stay up for the second queue.
    m_loader->partialLoad(0, 0.3);
    m_loader->load(m_queue, m_lifetime.guard(std::function<void()>([this] { parseAtlas(); })), false);
}

void LevelAssetsLoader::parseAtlas() {
    try {
        // A missing item becomes an exception, so it ends in the same catch as an atlas that
        // cannot be built.
        auto content = [&](const std::string& name) {
            std::shared_ptr<const platform::LoaderContent> c = m_queue->getContent(name);
            if (!c) throw std::runtime_error(name + " was not loaded");
            return c;
        };
        auto gameplayImage = content(Atlas::GAMEPLAY);
        auto gameplay = std::make_shared<platform::TextureAtlas>(ImageUtil::getTexture(*gameplayImage, Atlas::GAMEPLAY),
                                                                 text(*content(Atlas::GAMEPLAY_XML)), "gameplay.xml");
        std::vector<std::shared_ptr<platform::Texture>> pages;
        std::vector<std::string> xmls;
        for (int32_t i = 0; i < OBSTACLE_PAGES; ++i) {
            const std::string page = std::to_string(i);
            pages.push_back(ImageUtil::getTexture(*content(Atlas::OBSTACLES + page), "obstacles_" + page + ImageUtil::EXTENSION));
            xmls.push_back(text(*content(Atlas::OBSTACLES_XML + page)));
        }
        auto obstacles = std::make_shared<platform::TextureAtlas>(pages, xmls, "obstacles_0.xml");
        // Both atlases are built before either is registered, so a fault in the obstacle pages
        // does not leave a new gameplay atlas registered alone.
        Assets::registerAtlas(Atlas::GAMEPLAY, gameplay, true);
        Assets::registerAtlas(Atlas::OBSTACLES, obstacles, true);
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    // The queue is released only now, since its content was read above. The local keeps it alive
    // while loadIngame puts a new queue into m_queue.
    std::shared_ptr<platform::LoaderQueue> atlasQueue = std::move(m_queue);
    atlasQueue->unload();
    atlasQueue->dispose();
    m_loader->forceProgress(0.4);
    loadIngame();
}

void LevelAssetsLoader::loadIngame() {
    m_queue = platform::LoaderQueue::make("viewQueue");
    platform::LoaderQueue& q = *m_queue;
    Zarrow& z = Zarrow::i();
    auto add = [&q](platform::LoaderKind kind, const std::string& path, const std::string& name) {
        q.append(kind, path, name, required(path));
    };
    add(platform::LoaderKind::Xml, V + "/viewConfig.xml", ViewConfig::ITEM);
    add(platform::LoaderKind::Text, PlatformUtils::expand(P + "deprecated/PieceScoreFont.fnt", true), "pieceScoreFont");
    q.append(platform::LoaderKind::Image, PlatformUtils::expand(P + "deprecated/PieceScoreFont_0.png", true),
             "pieceScoreFontImage", optionalItem());
    // The region's pictures; the weekly challenge shows the first region of the first book.
    std::string book = z.book();
    // Without a country the region stays empty and the tails shrink to names such as
    // "Background.jpg" and ".png"; those items are optional, so their absence does not fail the
    // load.
    std::string region = m_level.country() ? m_level.country()->id() : std::string();
    if (z.playingChallenge()) {
        book = Zarrow::BOOK_VELLUMAR;
        region = "Pellanland";
    }
    const std::string header = P + "header/" + book + "/";
    // For region "Pellanland" this queues BackgroundPellanland.jpg, ClockPellanlandLeft.png,
    // ClockPellanlandRight.png, PellanlandText.png and Pellanland.png, under names that stay the
    // same for every region.
    for (const auto& [tail, name] : {std::pair{"Background" + region + ".jpg", "CountryBackground"},
                                     std::pair{"Clock" + region + "Left.png", "CountryClockLeft"},
                                     std::pair{"Clock" + region + "Right.png", "CountryClockRight"},
                                     std::pair{region + "Text.png", "CountryName"},
                                     std::pair{region + ".png", "CountryTopBar"}})
        q.append(platform::LoaderKind::Image, PlatformUtils::expand(header + tail), name, optionalItem());
    q.append(platform::LoaderKind::Image, PlatformUtils::expand(P + "star.png", true), "StarImage", optionalItem());
    add(platform::LoaderKind::Xml, PlatformUtils::expand(P + "fonts.xml"), "FontsFnt");
    add(platform::LoaderKind::Image, PlatformUtils::expand(P + "fonts.png"), "FontsTx");
    // The in-screen loading indicator's items are the tester app's; the mouse cursors are the web build's.
    if (z.testerApp()) IntermediateLoading::QueueInitializationAssets(q);
    GameAtlasPack::i().queueAssets(q);
    MachineDecorationAssets::QueueAssets(q);
    BookBoosterDecorationAssets::QueueAssets(q);
    LoseConditionExtendedDecorationAssets::QueueAssets(q);
    ReadyGoAnimation::QueueInitializationAssets(q);
    WinObjectsPack::queueAssets(q);
    // The level's end is the first to show these: their files' bytes wait, and they are decoded when drawn.
    q.append(platform::LoaderKind::Bytes, PlatformUtils::expand(P + "deprecated/completed/en_US.png", true),
             "LevelCompleteMessage", optionalItem());
    if (Constants::IS_MOBILE)
        q.append(platform::LoaderKind::Bytes, PlatformUtils::expand(P + "deprecated/completed/en_US_portrait.png", true),
                 "LevelCompleteMessagePortrait", optionalItem());
    // The path asks z.book() again, so the challenge's replacement of the local book affects only
    // the header pictures.
    add(platform::LoaderKind::Xml, V + "/progress/Books/" + z.book() + "/tutorial.xml", "tutorialXML");
    if (Jukebox* jukebox = Jukebox::i()) jukebox->queueLevelSounds(q, m_levelXML);
    LevelAssetsCacheHelper::queueLevelAssets(m_level, "", q, false);
    // Offset 0.4 carries on from the progress forced at the end of parseAtlas, and 0.4 + 0.5 = 0.9
    // leaves the last tenth for loaderDone.
    m_loader->partialLoad(0.4, 0.5);
    m_loader->load(m_queue, m_lifetime.guard(std::function<void()>([this] { loaderDone(); })), false);
}

void LevelAssetsLoader::loaderDone() {
    LogicFacade* facade = Zarrow::i().playerIO();
    const bool connected = facade && facade->connected();
    if (connected) LevelAssetsCacheHelper::cahceAndDisposeEndElements(m_level, "");
    m_loader->partialLoad(0, 1);
    m_loader->forceProgress(1);
    try {
        // "Fonts" is the common stem of the "FontsFnt" and "FontsTx" items queued by loadIngame.
        Assets::loadAndRegisterFonts("Fonts");
    } catch (const std::exception& e) {
        fail(std::string("fonts: ") + e.what());
        return;
    }
    std::shared_ptr<PIOPayments> payments = connected ? facade->payments() : nullptr;
    // The map may still hold an earlier level's prices, which would pass for current ones if they
    // were not cleared. The price chain is skipped and the last step runs directly.
    if (!payments) {
        // No price can be asked for: none is known.
        itemsPrice().clear();
        onExtendIngamePriceObtained();
        return;
    }
    // Any lose condition other than "Moves" takes the time items.
    const bool moves = m_levelXML.loseCondition() == "Moves";
    const StoreItem* extend = moves ? &StoreItem::POWERUP_MOVES : &StoreItem::POWERUP_TIME;
    const StoreItem* keepPlaying = moves ? &StoreItem::KEEP_PLAYING_MOVES : &StoreItem::KEEP_PLAYING_TIME;
    // Each request starts when the one before has ended, so the chain waits for one price at a
    // time. If none is answered, it lasts four time-outs, 4 × 2 = 8 in the unit of PRICE_TIMEOUT,
    // before the level goes on.
    fetchPrice(StoreItem::POWERUP_PAVINA, [this, extend, keepPlaying] {
        fetchPrice(StoreItem::POWERUP_HAMMER, [this, extend, keepPlaying] {
            fetchPrice(*extend, [this, keepPlaying] { fetchPrice(*keepPlaying, [this] { onExtendIngamePriceObtained(); }); });
        });
    });
}

// Payments are looked up afresh at each step, as the connection may have changed since loaderDone.
// Without them nothing is asked, and the step is left to the TimeoutCall's fallback.
void LevelAssetsLoader::fetchPrice(const StoreItem& item, std::function<void()> next) {
    LogicFacade* facade = Zarrow::i().playerIO();
    std::shared_ptr<PIOPayments> payments = facade ? facade->payments() : nullptr;
    auto call = std::make_shared<TimeoutCall>(
        [this, alive = m_lifetime.token(), item = &item, next = std::move(next)](const std::any& value) {
            // After dispose neither the price map nor next is touched, which ends the chain.
            if (!alive) return;
            // The pointer form of any_cast gives null for another type instead of throwing. The
            // fallback below is the int 0, so a time-out lands in the erase and removes any price
            // kept from before, while a std::string answer is stored.
            if (const std::string* price = std::any_cast<std::string>(&value))
                itemsPrice()[item] = *price;
            else
                itemsPrice().erase(item);
            next();
        },
        std::any(0), PRICE_TIMEOUT);
    // The call is started before the price is asked for, so an answer that comes at once finds it
    // running. The answer's lambda shares ownership of the call, which keeps it alive for a late
    // reply.
    call->start();
    if (payments)
        payments->getItemPriceStr(item, [call](const std::string& price) { call->callback(std::any(price)); });
}

void LevelAssetsLoader::onExtendIngamePriceObtained() {
    try {
        // The order matters: check examines the pack that registerAtlas has just registered.
        GameAtlasPack::i().registerAtlas();
        GameUIPackCheck::check();
        WinObjectsPack::i().registerAtlas();
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    if (Jukebox* jukebox = Jukebox::i()) jukebox->registerLevelSounds();
    m_assetsLoaded = true;
    if (!m_interstitialClosed) return;
    // The continuation and the loader pointer go into locals because the continuation may dispose
    // or destroy this object; no member is read after it. Emptying m_onComplete also keeps it from
    // running twice.
    std::function<void()> done = std::move(m_onComplete);
    m_onComplete = nullptr;
    Loader* loader = m_loader;
    // The continuation builds the level before the loading screen goes.
    if (done) done();
    if (loader) loader->hideScreen();
}

void LevelAssetsLoader::dispose() {
    // This comes first, so that nothing set off by the releases below can run a later step.
    m_lifetime.reset();
    m_onComplete = nullptr;
    GameAtlasPack::i().dispose();
    WinObjectsPack::i().dispose();
    // A load that stopped early may have registered neither atlas, hence the test before each
    // release.
    for (const std::string& atlas : {Atlas::GAMEPLAY, Atlas::OBSTACLES})
        if (Assets::atlasIsRegister(atlas)) Assets::disposeAtlas(atlas);
    // Moving the pointer out leaves m_queue null, so the destructor's second pass through dispose
    // skips this block.
    if (std::shared_ptr<platform::LoaderQueue> queue = std::move(m_queue)) {
        queue->empty();
        queue->unload();
        queue->dispose();
    }
    m_loader = nullptr;
}

void LevelAssetsLoader::fail(const std::string& fault) {
    const std::string message = "level " + std::to_string(m_level.index()) + " (" + m_level.file() + "): " + fault;
    // The copy keeps the queue alive through cancelLoad, whatever happens to m_queue meanwhile.
    // After dispose m_loader is null and the fault goes no further.
    std::shared_ptr<platform::LoaderQueue> queue = m_queue;
    if (m_loader) m_loader->cancelLoad(message, queue);
}

} // namespace zarrow
