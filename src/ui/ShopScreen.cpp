/*
 * Runs a shop screen from loading to closing. display creates it, then a chain of callbacks
 * carries it on: onAssetsLoaded, askOffers, onOffers, the price fetch, build, an optional sale
 * picture, and start, which fades it in. wait sets a deadline for the steps that depend on an
 * answer, and fail closes the screen and shows a popup. The screen owns itself through m_self
 * until closeNow, which takes it apart; the lifetime token and the m_disposed and m_closing flags
 * turn late answers away.
 */
#include "ui/ShopScreen.h"

#include "BasicController.h"
#include "Constants.h"
#include "ContextRestoreHelper.h"
#include "DynamicCache/PathResolver.h"
#include "ScreenBlocker.h"
#include "SecondEvent.h"
#include "TimeDisplayer.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "logic/LogicFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "services/MobileUtils.h"
#include "ui/DualScreenHelper.h"
#include "ui/IntermediateLoading.h"
#include "ui/MessagePopup.h"
#include "ui/NoConnectionPopup.h"
#include "ui/PackLayout.h"
#include "ui/Shop/ShopItem.h"
#include "ui/Shop/ShopOffers.h"
#include "ui/UILayers.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/LayoutDescriptor.h"
#include "util/PlatformUtils.h"
#include "util/URLMonitor.h"

#include <iostream>

namespace zarrow {

namespace {
// open is set by display before the screen exists and cleared by closeNow; current is set once
// loading begins. type is kept after closing, and a purchase that ends late still reads it.
struct Shared {
    std::string type;
    bool open = false;
    ShopScreen* current = nullptr;
};
Shared& shared() {
    static Shared state;
    return state;
}
const bool registered = platform::ResetRegistry::add(
    "ShopScreen",
    [] {
        // Must run before the state is replaced, since the open screen is found through it.
        ShopScreen::disposeOpen();
        shared() = Shared();
    },
    platform::ResetRegistry::GAME);

// A server path is read under the content folder only: no way up or out of it.
bool safeContentPath(const std::string& path) {
    if (path.find("..") != std::string::npos || path.find(':') != std::string::npos) return false;
    return path.find('\\') == std::string::npos;
}
} // namespace

ShopHelper& ShopHelper::i() {
    static ShopHelper helper;
    return helper;
}

void ShopHelper::queueShops(const std::string& path, platform::LoaderQueue& queue) {
    const std::string expanded = PlatformUtils::expand(path);
    // The entry name follows from the extension, and onAssetsLoaded finds the two files by these
    // names.
    if (path.find(".sym") != std::string::npos) queue.append(platform::LoaderKind::Bytes, expanded, SYM);
    else queue.append(platform::LoaderKind::Image, expanded, ATLAS);
}

// The result names a pair of files, so "shop" stands for shop.sym and shop.png; an unknown type
// gives an empty name.
std::string ShopScreen::atlasName(const std::string& type) {
    if (type == SHOP_THREE_BUNDLES) return "shop";
    if (type == SHOP_STARTER_BUNDLE) return "shopStarterBundle";
    if (type == SHOP_LIMITED_TIME_OFFER) return "shopSpecialOffers";
    if (type == SHOP_WHALE_OFFER) return "shopWhaleOffer";
    if (type == SHOP_LIMITED_TIME_OFFER2) return "shopLimitedTimeOffers";
    return {};
}

bool ShopScreen::display(const std::string& type, bool) {
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade || !facade->connected() || !URLMonitor::i().isConnected()) return false;
    Shared& s = shared();
    // An open shop counts as success even if it is of another type; no second one is made.
    if (s.open) return true;
    s.type = type;
    s.open = true;
    auto screen = std::make_shared<ShopScreen>(type);
    // The loading display is left on once the assets are in, because offers and prices are still
    // to come; start or closeNow takes it down. The local pointer may go afterwards, as the screen
    // then holds itself.
    screen->loadAndDisplay(true, false);
    return true;
}

void ShopScreen::disposeOpen() {
    if (ShopScreen* screen = shared().current) screen->closeNow();
}

bool ShopScreen::isDisplaying() { return shared().open; }
ShopScreen* ShopScreen::current() { return shared().current; }
std::string ShopScreen::Type() { return shared().type; }

void ShopScreen::restoreShops() {
    shared().open = false;
    shared().type.clear();
}

ShopScreen::ShopScreen(std::string type) : JITScreen(NAME), m_type(std::move(type)) {}

ShopScreen::~ShopScreen() {
    // A newer screen may have taken the place by now, and its pointer must stay.
    if (shared().current == this) shared().current = nullptr;
}

void ShopScreen::loadAndDisplay(bool showLoading, bool hideLoadingOnComplete) {
    if (m_disposed || m_self) return;
    // The screen keeps itself alive until closeNow lets go; shared_from_this needs it to be held
    // by a shared_ptr already. A second call stops at the test above.
    m_self = shared_from_this();
    shared().current = this;
    JITScreen::loadAndDisplay(showLoading, hideLoadingOnComplete);
}

void ShopScreen::queueScreenAssets(platform::LoaderQueue& queue) {
    const std::string base = "content/v" + Constants::VERSION + "/atlas/[PLATFORM]/" + atlasName(m_type);
    ShopHelper::i().queueShops(base + ".sym", queue);
    ShopHelper::i().queueShops(base + ".png", queue);
}

void ShopScreen::onLoadErrorImpl(platform::LoaderQueue&, const std::string& error) { fail(error); }

void ShopScreen::onAssetsLoaded() {
    if (m_disposed) return;
    auto sym = loadedContent(ShopHelper::SYM);
    auto image = loadedContent(ShopHelper::ATLAS);
    const std::string url = loadedUrl(ShopHelper::SYM);
    try {
        if (!sym || !sym->bytes || !image || !image->image) throw std::runtime_error(url + ": not loaded");
        m_descriptor = LayoutDescriptor::read(*sym->bytes, url, LayoutDescriptor::Kind::Symbol);
        m_texture = platform::Texture::fromBitmap(*image->image);
        m_atlas = std::make_shared<platform::TextureAtlas>(m_texture, m_descriptor["atlases"].at(0).get<std::string>(), url);
        auto tree = ClipParser::parseFromObject(m_descriptor["pos"], m_atlas.get());
        if (!tree || !tree->asContainer()) throw std::runtime_error(url + ": the layout is not a group");
        m_layout = std::static_pointer_cast<platform::Container>(tree);
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    askOffers();
}

void ShopScreen::wait() {
    // Restarting drops the earlier deadline, so offers, prices and the sale picture get a full
    // WAIT each, and one timer runs at a time.
    if (m_wait) m_wait->cancel();
    m_wait = platform::Scheduler::i().delayCall(
        [this, alive = m_lifetime.token()] {
            if (alive) fail("no offers or prices from the server");
        },
        WAIT);
}

void ShopScreen::askOffers() {
    LogicFacade* facade = Zarrow::i().playerIO();
    wait();
    // Without a facade no request goes out, and the deadline just set ends the screen.
    if (!facade) return;
    facade->getShopItems(m_type, Constants::PLATFORM,
                         [this, alive = m_lifetime.token()](const std::string& path, const platform::ObjectValue& offers) {
                             // onOffers stores an array even for a bad answer, so m_offers is no
                             // longer null after the first one and a repeated answer is ignored.
                             if (alive && !m_disposed && !m_closing && m_offers.is_null()) onOffers(path, offers);
                         });
}

void ShopScreen::onOffers(const std::string& imagePath, const platform::ObjectValue& offers) {
    m_imagePath = imagePath;
    m_offers = offers.is_array() ? offers : platform::ObjectValue::array();
    ShopItemsRegistrator::registerShopItems(m_offers);
    // One deadline covers the whole list of prices, not each of them. An empty list completes at
    // once and leads to a shop without filled slots.
    wait();
    m_prices = std::make_shared<ShopPricesGetter>(ShopItemsRegistrator::getStoreItems(m_offers),
                                                  [this, alive = m_lifetime.token()] {
                                                      if (alive && !m_disposed && !m_closing) build();
                                                  });
    m_prices->retrievePrices();
}

void ShopScreen::build() {
    if (m_wait) m_wait->cancel();
    m_wait.reset();
    ContextRestoreHelper::contextRestoreHelper().addRestoreListener(NAME, [this, alive = m_lifetime.token()] {
        if (alive) closeNow();
    });
    m_layout->setAlpha(0);
    m_helper = std::make_unique<DualScreenHelper>(m_layout, MobileUtils::isMobile());
    m_blocker = std::make_shared<ScreenBlocker>(0x000000, 0.5);
    if (UILayers* layers = UILayers::current()) {
        // Added first, so that the blocker lies beneath the layout.
        layers->map()->addChild(m_blocker);
        layers->map()->addChild(m_layout);
    } else if (auto& holder = Zarrow::i().uiHolder()) {
        holder->addChild(m_blocker);
        holder->addChild(m_layout);
    }
    // Slot numbers start at 1, offers at 0: slot 3 shows m_offers[2]. An offer whose slot the
    // layout lacks is passed over, without moving the later ones up.
    for (size_t n = 1; n <= m_offers.size(); ++n) {
        const std::string slot = SLOT + std::to_string(n);
        if (!m_helper->get(slot)) continue;
        m_slots.push_back(std::make_unique<ShopItem>(*m_helper, slot, m_offers[n - 1]));
    }
    if (m_type == SHOP_WHALE_OFFER) {
        m_helper->setText("skitterbyText_label.text_efct",
                          Locale::i().getString("shop.bundle.whale.skitterby.box", "Dialog skitterby"));
    }
    loadSalePicture();
}

void ShopScreen::loadSalePicture() {
    if (m_imagePath.empty()) {
        start();
        return;
    }
    if (!safeContentPath(m_imagePath)) {
        fail("the sale picture's path leaves the content folder: " + m_imagePath);
        return;
    }
    platform::LoaderQueue::disposeItem(SALE_LOADER, true);
    m_saleQueue = platform::LoaderQueue::make(SALE_LOADER, 1);
    // The server's path is joined without a separator, so it has to bring its own leading slash.
    m_saleQueue->append(platform::LoaderKind::Image,
                        PathResolver::i().getPath("content/v" + Constants::VERSION + m_imagePath), SALE_LOADER);
    auto alive = m_lifetime.token();
    m_saleComplete = platform::EventListener([this, alive](platform::Event&) {
        if (alive && !m_disposed && !m_closing) onSalePicture();
    });
    m_saleError = platform::EventListener([this, alive](platform::Event&) {
        if (alive && !m_disposed && !m_closing) fail("the sale picture did not load: " + m_imagePath);
    });
    // The listeners go on before the queue starts, so that a quick result is not missed.
    m_saleQueue->addEventListener(platform::LoaderQueue::COMPLETE, m_saleComplete);
    m_saleQueue->addEventListener(platform::LoaderQueue::ERROR, m_saleError);
    wait();
    m_saleQueue->start();
}

void ShopScreen::onSalePicture() {
    auto content = m_saleQueue ? m_saleQueue->getContent(SALE_LOADER) : nullptr;
    if (!content || !content->image) {
        fail("the sale picture is no image: " + m_imagePath);
        return;
    }
    if (m_wait) m_wait->cancel();
    m_saleTexture = platform::Texture::fromBitmap(*content->image);
    m_helper->setText("saleEndsText.text_efct", Locale::i().getString("text.sale.ends", "SALE"));
    // The portrait layout has no room for it: only the landscape variant shows the picture.
    m_helper->visitUI([this](platform::Container& root, int32_t k) {
        if (k != 1) return;
        if (auto holder = ClipParser::getChildByPath(root, "characterDownload")) PackLayout::fill(holder.get(), m_saleTexture);
    });
    // The label is refreshed by an event on the shared bus, which outlives the screen, so closeNow
    // has to unhook this listener.
    m_secondListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
        if (alive && m_helper)
            m_helper->setText("saleEndsTime_label.text_efct", TimeDisplayer::displayTime(Zarrow::i().timeAvailableOffer()));
    });
    BasicController::getInstance().addEventListener(SecondEvent::ONE_SECOND_LIMITED_TIME_OFFER, m_secondListener);
    start();
}

void ShopScreen::start() {
    IntermediateLoading::hide();
    platform::Scheduler::i().tween(m_layout, FADE_IN)->fadeTo(1).onComplete([this, alive = m_lifetime.token()] {
        if (!alive || m_disposed || m_closing) return;
        // m_shown turns true after the fade-in, together with the live close button; a back key
        // before that closes at once, without a fade.
        m_shown = true;
        m_closeListener = platform::EventListener([this, alive](platform::Event&) {
            if (alive) fadeOut();
        });
        m_helper->visitEventListener("xBtn", FrameButton::CLICK, m_closeListener);
    });
    PackLayout::follow(m_orientationListener, [this](bool landscape) {
        if (m_helper) m_helper->setOrientation(landscape);
    });
}

void ShopScreen::fail(const std::string& why) {
    if (m_disposed) return;
    std::cerr << "zarrow: shop " << m_type << ": " << why << "\n";
    // closeNow hands m_self to a delayed call, so this function can run on after it. The
    // m_disposed test above keeps a second failure from showing another popup.
    closeNow();
    auto popup = std::make_shared<MessagePopup>();
    popup->changeText(Locale::i().getString(NoConnectionPopup::FAIL_KEY, NoConnectionPopup::FAIL_TEXT));
    popup->display();
}

void ShopScreen::fadeOut() {
    if (m_disposed || m_closing) return;
    // Before it is shown there is nothing to fade, and the close button is not live yet.
    if (!m_shown) {
        closeNow();
        return;
    }
    // From here late answers and loader events are ignored, while the layout stays up for the
    // fade; m_disposed follows in closeNow.
    m_closing = true;
    platform::Scheduler::i().removeTweens(m_layout.get());
    platform::Scheduler::i().tween(m_layout, FADE_OUT)->fadeTo(0).onComplete([this, alive = m_lifetime.token()] {
        if (alive) closeNow();
    });
}

void ShopScreen::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(fromBackKey);
    // The back key takes the same way as the close button. closeNow calls the base version
    // directly and so does not come back here.
    if (fromBackKey) fadeOut();
}

void ShopScreen::closeNow() {
    if (m_disposed) return;
    // Set first, so that a call back into this function from the steps below returns at once.
    m_disposed = true;
    m_closing = true;
    // Released a frame later: a close from inside a loader or tween callback returns into this object.
    if (auto keep = std::move(m_self)) platform::Scheduler::i().delayCall([keep] {}, 0);
    if (m_wait) m_wait->cancel();
    m_wait.reset();
    if (m_prices) m_prices->cancel();
    if (!m_shown) IntermediateLoading::hide();
    ContextRestoreHelper::contextRestoreHelper().removeRestoreListener(NAME);
    PackLayout::stopFollowing(m_orientationListener);
    // Slots hold a reference to the helper, so they go before it. A purchase under way lives on in
    // its own callbacks.
    m_slots.clear();
    if (auto blocker = std::move(m_blocker)) blocker->removeFromParent();
    if (auto layout = std::move(m_layout)) {
        platform::Scheduler::i().removeTweens(layout.get());
        layout->removeFromParent();
        layout->dispose();
    }
    if (auto helper = std::move(m_helper)) helper->dispose();
    if (shared().current == this) shared().current = nullptr;
    shared().open = false;
    disposeQueue();
    JITScreen::destroyScreen(false);
    m_atlas.reset();
    m_texture.reset();
    if (auto queue = std::move(m_saleQueue)) {
        queue->removeEventListener(platform::LoaderQueue::COMPLETE, m_saleComplete);
        queue->removeEventListener(platform::LoaderQueue::ERROR, m_saleError);
        queue->unload();
        queue->dispose();
    }
    m_saleTexture.reset();
    // The listener is set once a sale picture has loaded; without one there is nothing to unhook.
    if (m_secondListener) {
        BasicController::getInstance().removeEventListener(SecondEvent::ONE_SECOND_LIMITED_TIME_OFFER, m_secondListener);
        m_secondListener = platform::EventListener();
    }
}

} // namespace zarrow
