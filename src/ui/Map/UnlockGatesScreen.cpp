/*
 * Shows the window of a locked gate, where the player can ask friends for keys, buy them or open
 * the gate. The static display fetches the price first and then creates a screen that owns itself
 * until disposeContents. Once its assets are loaded, it requests the gate, and onGate leads to
 * prepareUI, which redraws everything from m_gate and may run several times. Server requests start
 * with busy and its timeout and end in onGate, notice or fadeOut. A free gate takes another path:
 * an animated companion brings the key. Late callbacks test a lifetime token or a weak pointer.
 */
#include "ui/Map/UnlockGatesScreen.h"

#include "AccoladesHandler.h"
#include "BasicController.h"
#include "Constants.h"
#include "FacebookImageLoader.h"
#include "FacebookImageLoaderEvent.h"
#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "foundation/Assets.h"
#include "foundation/Locale.h"
#include "logic/PIOPayments.h"
#include "logic/StoreItem.h"
#include "logic/LogicFacade.h"
#include "logic/FriendVO.h"
#include "logic/GateSummaryValueObject.h"
#include "logic/StatsVO.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Tween.h"
#include "services/ZarrowTracker.h"
#include "ui/FriendsSelectorScreen.h"
#include "ui/IntermediateLoading.h"
#include "ui/Map/Gates/GatesController.h"
#include "ui/Map/MapScreenEvent.h"
#include "ui/MessagePopup.h"
#include "ui/NoConnectionPopup.h"
#include "ui/PackLayout.h"
#include "ui/UIFacade.h"
#include "ui/UILayers.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameSprite.h"
#include "uiparser/LayoutDescriptor.h"
#include "util/PlatformUtils.h"
#include "util/URLMonitor.h"

#include <cmath>
#include <iostream>

namespace zarrow {

namespace {
const std::string FLAG = "gate.displaying";
// State that outlives a single screen: display has to refuse a second window before the first one
// even exists.
struct Shared {
    // Without a map facade (tests of the screen alone) the flag lives here.
    bool displaying = false;
    // Weak, so that remembering the popup does not keep it open or alive.
    std::weak_ptr<MessagePopup> priceConnection;
    // Not an owner. The destructor and disposeContents clear it, each only if it still points to
    // their own screen.
    UnlockGatesScreen* current = nullptr;
};
// A local static is built on first use, so it is ready whatever the order in which static objects
// are initialised.
Shared& shared() {
    static Shared state;
    return state;
}
// An open screen holds itself until it closes: the reset closes it, or it outlives the run.
const bool registered = platform::ResetRegistry::add(
    "UnlockGatesScreen",
    [] {
        // The screen goes first: disposeContents still needs the popup remembered in shared, which
        // the next statement forgets.
        if (UnlockGatesScreen* open = shared().current) open->disposeContents();
        shared() = Shared();
    },
    platform::ResetRegistry::GAME);

// Falls back to a width of 1136, and stageHeight to 640, when no display engine exists, so
// positions can still be worked out.
double stageWidth() {
    auto* engine = platform::DisplayEngine::current();
    return engine ? engine->stage()->stageWidth() : 1136;
}
double stageHeight() {
    auto* engine = platform::DisplayEngine::current();
    return engine ? engine->stage()->stageHeight() : 640;
}
std::shared_ptr<platform::Container> mapLayer() {
    if (UILayers* layers = UILayers::current()) return layers->map();
    return Zarrow::i().uiHolder();
}
std::shared_ptr<platform::Container> pregameLayer() {
    if (UILayers* layers = UILayers::current()) return layers->pregame();
    return Zarrow::i().uiHolder();
}
} // namespace

// With a UI facade its scope value decides, and the local flag counts only without one.
// setDisplaying writes both, so they agree.
bool UnlockGatesScreen::isDisplaying() {
    if (UIFacade* ui = Zarrow::i().uiFacade()) return ui->uiScopeValues()[FLAG] == "true";
    return shared().displaying;
}

void UnlockGatesScreen::setDisplaying(bool on) {
    if (UIFacade* ui = Zarrow::i().uiFacade()) ui->uiScopeValues()[FLAG] = on ? "true" : "false";
    shared().displaying = on;
}

UnlockGatesScreen* UnlockGatesScreen::current() { return shared().current; }
std::shared_ptr<MessagePopup> UnlockGatesScreen::noConnectionPopup() { return MessagePopup::stillOpen(shared().priceConnection); }

std::string UnlockGatesScreen::priceLine(const std::string& price, int32_t gateType) {
    // A free gate is not sold: no price on its button.
    if (gateType == GateSummaryValueObject::GATE_FREE) return Locale::i().getString("pregame_free_efct", "Free");
    // The store's own text, in the player's currency: a sign of our own would name another one.
    return price;
}

// The flag goes up before the price is known. A second call during that wait returns at once, and
// no second window is prepared.
void UnlockGatesScreen::display(int32_t gateId) {
    if (isDisplaying()) return;
    setDisplaying(true);
    LogicFacade* facade = Zarrow::i().playerIO();
    if (facade && facade->connected()) requestPrice(gateId);
    else showPriceConnectionPopup(gateId);
}

void UnlockGatesScreen::requestPrice(int32_t gateId) {
    // The type stays GATE_BIG when there are no stats or the id lies outside them. Ids count from
    // 1, so gate 3 reads info[2].
    int32_t type = GateSummaryValueObject::GATE_BIG;
    if (GatesController* gates = GatesController::getInstance(); gates && gates->stats()) {
        const auto& info = gates->stats()->gatesData();
        if (gateId >= 1 && gateId <= static_cast<int32_t>(info.size())) type = info[static_cast<size_t>(gateId - 1)].type();
    }
    auto open = [gateId, type](const std::string& price) {
        // The price may arrive late, when another screen is already open; that screen stays and
        // the price is dropped.
        if (shared().current) return;
        auto screen = std::make_shared<UnlockGatesScreen>(gateId, type, price);
        // This call makes the screen hold itself. Without it the local pointer would be the last
        // one and the screen would end with this lambda.
        screen->loadAndDisplay(true, false);
    };
    if (type == GateSummaryValueObject::GATE_FREE) {
        // The "0" never reaches the button, because priceLine writes its own text for a free gate.
        open("0");
        return;
    }
    LogicFacade* facade = Zarrow::i().playerIO();
    auto payments = facade ? facade->payments() : nullptr;
    if (!payments) {
        showPriceConnectionPopup(gateId);
        return;
    }
    // Small and cheap gates share one store item. onPurchase makes the same choice, and the two
    // have to stay alike, or the button would show the price of another item.
    const bool small = type == GateSummaryValueObject::GATE_SMALL || type == GateSummaryValueObject::GATE_CHEAP;
    payments->getItemPriceStr(small ? StoreItem::KEYS_SMALL : StoreItem::KEYS, open);
}

void UnlockGatesScreen::showPriceConnectionPopup(int32_t gateId) {
    // An older popup is closed first, so at most one of these is remembered and disposeContents
    // can close it.
    MessagePopup::dismissQuietly(MessagePopup::stillOpen(shared().priceConnection));
    shared().priceConnection = NoConnectionPopup::show(
        [gateId] {
            if (LogicFacade* io = Zarrow::i().playerIO()) {
                io->performReconnection(
                    [gateId] {
                        // The flag was lowered while the popup was up, so it is raised again
                        // before the price is requested. A failed reconnection simply shows the
                        // popup anew.
                        setDisplaying(true);
                        requestPrice(gateId);
                    },
                    [gateId] { showPriceConnectionPopup(gateId); });
            }
        },
        nullptr, "gate.connectionFail.message", "Please connect your device to the internet in order to continue.");
    // No gate window exists while this popup waits, so display must stay possible: a new call then
    // replaces the popup.
    setDisplaying(false);
}

UnlockGatesScreen::UnlockGatesScreen(int32_t gateId, int32_t gateType, std::string price)
    : JITScreen(NAME), m_gateId(gateId), m_gateType(gateType), m_price(std::move(price)) {}

UnlockGatesScreen::~UnlockGatesScreen() {
    if (shared().current == this) shared().current = nullptr;
}

bool UnlockGatesScreen::free() const { return m_gateType == GateSummaryValueObject::GATE_FREE; }

// Null before the layout is loaded, after disposal and for an unknown path. Callers test the
// result, so a layout without some part still works.
std::shared_ptr<platform::DisplayObject> UnlockGatesScreen::part(const std::string& path) const {
    return m_screen ? ClipParser::getChildByPath(*m_screen, path) : nullptr;
}

// Works once per screen. m_self makes the screen its own owner, since display keeps no pointer to
// it. disposeContents breaks that cycle, so every way of closing has to end there.
void UnlockGatesScreen::loadAndDisplay(bool showLoading, bool hideLoadingOnComplete) {
    if (m_disposed || m_self) return;
    m_self = shared_from_this();
    shared().current = this;
    JITScreen::loadAndDisplay(showLoading, hideLoadingOnComplete);
}

void UnlockGatesScreen::queueScreenAssets(platform::LoaderQueue& queue) {
    const std::string dir = "content/v" + Constants::VERSION + "/atlas/[PLATFORM]/";
    queue.append(platform::LoaderKind::Bytes, PlatformUtils::expand(dir + "UnlockGates.swfpck"), LAYOUT_NAME);
    queue.append(platform::LoaderKind::Image, PlatformUtils::expand(dir + "UnlockGates.png"), ATLAS_NAME);
}

// Builds a fresh clip on each call from the symbol of that name, or gives null if the symbol or
// the atlas is missing. The companion and the key effect are built this way long after loading, so
// descriptor and atlas must stay until disposal.
std::shared_ptr<platform::Container> UnlockGatesScreen::buildClip(const std::string& name) {
    auto& symbols = m_descriptor["pos"];
    auto it = symbols.find(name);
    if (it == symbols.end() || !m_atlas) return nullptr;
    auto tree = ClipParser::parseFromObject(*it, m_atlas.get());
    return tree && tree->asContainer() ? std::static_pointer_cast<platform::Container>(tree) : nullptr;
}

void UnlockGatesScreen::onAssetsLoaded() {
    if (m_disposed) return;
    auto bytes = loadedContent(LAYOUT_NAME);
    auto image = loadedContent(ATLAS_NAME);
    try {
        // Missing files, an unreadable layout and a missing clip end in the same catch, which
        // hides the loading view and disposes the half-built screen. Nothing has been added to a
        // layer by then.
        if (!bytes || !bytes->bytes || !image || !image->image) throw std::runtime_error("the layout or its picture is not loaded");
        m_descriptor = LayoutDescriptor::read(*bytes->bytes, loadedUrl(LAYOUT_NAME), LayoutDescriptor::Kind::Pack);
        m_texture = platform::Texture::fromBitmap(*image->image);
        m_atlas = std::make_shared<platform::TextureAtlas>(m_texture, m_descriptor["atlases"].at(0).get<std::string>(),
                                                           loadedUrl(LAYOUT_NAME));
        Assets::registerAtlas(ATLAS_NAME, m_atlas, true);
        m_screen = buildClip(LAYOUT_NAME);
        if (!m_screen) throw std::runtime_error(loadedUrl(LAYOUT_NAME) + ": no \"UnlockGates\" clip");
    } catch (const std::exception& e) {
        std::cerr << "zarrow: unlock gates: " << e.what() << "\n";
        IntermediateLoading::hide();
        disposeContents();
        return;
    }
    // Added before the screen, so it lies beneath the window and above what the layer already
    // held.
    m_blocker = std::make_shared<ScreenBlocker>(0, 0.5);
    if (auto layer = mapLayer()) {
        layer->addChild(m_blocker);
        layer->addChild(m_screen);
    }
    setDisplaying(true);
    // The window stays transparent until the gate's data arrives. onGate also reads the alpha to
    // tell the first answer from a later one.
    m_screen->setAlpha(0);
    // Which locks and photo holders belong on show depends on the slots, so all of them stay
    // hidden until prepareUI knows the gate.
    for (int32_t n = 1; n <= 3; ++n) {
        for (const char* kind : {"lockOn", "lockOff", "photoHolder", "greyPhotoHolder"}) {
            if (auto p = part(kind + std::to_string(n))) p->setVisible(false);
        }
    }
    if (auto unlock = part("unlockGatesBtn")) unlock->setVisible(false);
    const bool social = PlatformFacade::of(Zarrow::i().playerIO())->ConnectedToSocialPlatform();
    if (auto connect = part("facebookBtn")) connect->setVisible(!social);
    if (auto ask = part("askFriendsBtn")) ask->setVisible(social);
    // This listener captures this without a token, so disposeContents has to stop it before the
    // clips go.
    PackLayout::follow(m_orientationListener, [this](bool) { centre(); });
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    // An empty key starts just the timeout and opens no popup: the loading view is still up, as
    // display asked it to stay after loading.
    busy("", "");
    facade->requestCurrentGate(Zarrow::i().book(), m_gateId, [weak = std::weak_ptr<UnlockGatesScreen>(shared_from_this())](
                                                                 const CurrentGateVO& gate) {
        if (auto self = weak.lock(); self && !self->m_disposed) self->onGate(gate);
    });
}

// Rounded down to whole units. On a stage of 1136 by 640, a window of 900 by 601 lands at 118 and,
// from 19.5, at 19.
void UnlockGatesScreen::centre() {
    if (!m_screen) return;
    m_screen->setPosition(std::floor((stageWidth() - m_screen->width()) * 0.5),
                          std::floor((stageHeight() - m_screen->height()) * 0.5));
}

// Takes the gate's data after opening and again after a purchase. It stops the timeout and closes
// the waiting popup that busy set up, and then redraws.
void UnlockGatesScreen::onGate(const CurrentGateVO& gate) {
    m_gate = gate;
    if (m_timeout) m_timeout->cancel();
    // Moving the pointer out leaves m_confirmation empty, so the next busy or notice makes a new
    // popup.
    if (auto popup = std::move(m_confirmation)) popup->disposeContents();
    IntermediateLoading::hide();
    // A window already in full view is redrawn on the spot. The first time it fades in, and
    // prepareUI waits for the end of the fade, so the buttons are not wired before then.
    if (m_screen->alpha() >= 1) {
        prepareUI();
        return;
    }
    platform::Scheduler::i().tween(m_screen, FADE_IN)->fadeTo(1).onComplete([this, alive = m_lifetime.token()] {
        if (alive) prepareUI();
    });
}

void UnlockGatesScreen::wireButtons() {
    // prepareUI calls this on each redraw. Without the flag a second pass would add the listeners
    // again and one click would act twice.
    if (m_wired) return;
    m_wired = true;
    auto guarded = [alive = m_lifetime.token()](auto fn) {
        return platform::EventListener([alive, fn](platform::Event&) {
            if (alive) fn();
        });
    };
    m_closeListener = guarded([this] { onClose(); });
    // On a free gate the connect, ask and buy buttons all start the companion, so no request or
    // purchase is made there.
    m_connectListener = guarded([this] { free() ? startCompanion() : onConnect(); });
    m_askListener = guarded([this] { free() ? startCompanion() : onAskFriends(); });
    m_buyListener = guarded([this] { free() ? startCompanion() : onPurchase(); });
    m_unlockListener = guarded([this] { onUnlock(); });
    const std::pair<const char*, platform::EventListener*> buttons[] = {
        {"xBtn", &m_closeListener},         {"facebookBtn", &m_connectListener},
        {"askFriendsBtn", &m_askListener},  {"purchaseKeysBtn", &m_buyListener},
        {"unlockGatesBtn", &m_unlockListener}};
    for (const auto& [name, listener] : buttons) {
        if (auto b = part(name)) b->addEventListener(FrameButton::CLICK, *listener);
    }
}

// Safe to repeat: it derives the whole window from m_gate, m_companion and the connection. It runs
// after each answer from onGate and once more when the companion is done or cannot be shown.
void UnlockGatesScreen::prepareUI() {
    if (m_disposed || !m_screen || !m_gate) return;
    wireButtons();
    const Locale& locale = Locale::i();
    auto setText = [this](const std::string& path, const std::string& value) {
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(part(path))) field->setText(value);
    };
    setText("UnlockingGatesDescription_label.text_efct",
            locale.getString("key.gates.title", "You are at the gates of a New Country! Prove you're worthy and find the "
                                                "three Magic Keys to enter!"));
    setText("askFriendsBtn.text.text_efct", locale.getString("key.gates.askFriends", "Ask Friends"));
    setText("unlockGatesBtn.text.text_efct", locale.getString("key.gates.unlockGates", "Unlock Gates"));
    setText("facebookBtn.text.text_efct", locale.getString("key.gates.connectFacebook", "Connect to Facebook"));
    setText("purchaseKeysBtn.text1.text_efct", locale.getString("key.gates.purchaseKeys", "Purchase Keys"));
    setText("purchaseKeysBtn.text2.text_efct", priceLine(m_price, m_gateType));
    const auto& slots = m_gate->slots();
    for (int32_t n = 1; n <= 3; ++n) {
        // A gate may have fewer than three slots. The positions left over are drawn from a default
        // Slot.
        const bool have = n <= static_cast<int32_t>(slots.size());
        const CurrentGateVO::Slot slot = have ? slots[static_cast<size_t>(n - 1)] : CurrentGateVO::Slot{};
        const std::string i = std::to_string(n);
        auto show = [&](const char* kind, bool on) {
            if (auto p = part(kind + i)) p->setVisible(on);
        };
        show("greyPhotoHolder", slot.visible);
        show("lockOff", slot.visible);
        show("lockOn", false);
        // A slot counts as filled if it has a key, or, on a free gate once the companion has
        // started, if it has a keyhole code. That is how the gift key appears without a friend.
        const bool key = slot.visible && (slot.hasKey() || (free() && m_companion && slot.keyholeCode.has_value()));
        if (key) {
            show("photoHolder", true);
            show("lockOn", true);
        }
    }
    // Two passes: the first schedules the companion, and m_companionCall keeps a redraw from
    // scheduling it twice. The pass after the companion finds m_companion set and marks the gate
    // as ready, which brings up the unlock button below.
    if (free()) {
        if (m_companion) {
            m_gate->setIsReadyToOpen(true);
        } else if (!m_companionCall) {
            m_companionCall = platform::Scheduler::i().delayCall(
                [this, alive = m_lifetime.token()] {
                    if (alive) startCompanion();
                },
                COMPANION_DELAY);
        }
    }
    // A ready gate shows just the unlock button. Otherwise the purchase button is shown along with
    // either the ask or the connect button, depending on the social log-in.
    const bool ready = m_gate->isReadyToOpen();
    const bool social = PlatformFacade::of(Zarrow::i().playerIO())->ConnectedToSocialPlatform();
    if (auto b = part("facebookBtn")) b->setVisible(!ready && !social);
    if (auto b = part("askFriendsBtn")) b->setVisible(!ready && social);
    if (auto b = part("purchaseKeysBtn")) b->setVisible(!ready);
    if (auto b = part("unlockGatesBtn")) b->setVisible(ready);
    if (URLMonitor::i().isConnected() && social) {
        // Disabled until the friends are known, since onAskFriends passes their ids on. onFriends
        // enables it again.
        if (auto ask = std::dynamic_pointer_cast<FrameButton>(part("askFriendsBtn"))) ask->setEnabled(false);
        PlatformFacade::of(Zarrow::i().playerIO())->getFriends([this, alive = m_lifetime.token()](const std::vector<FriendVO>& friends) {
            if (!alive || m_disposed) return;
            std::vector<std::string> ids;
            for (const auto& f : friends) ids.push_back(f.id);
            onFriends(ids);
            // Friends' photos in the slots their keys fill.
            for (size_t s = 0; m_gate && s < m_gate->slots().size(); ++s) {
                const std::string id = m_gate->slots()[s].friendID();
                if (id.empty()) continue;
                for (const auto& f : friends) {
                    if (f.id != id) continue;
                    // Slots are stored from 0 and the clips are numbered from 1, so slot 0 fills
                    // photoHolder1.
                    const int32_t slotIndex = static_cast<int32_t>(s) + 1;
                    auto loader = std::make_unique<FacebookImageLoader>(
                        f.pictureUrl,
                        [this, alive](const FacebookImageLoaderEvent& e, int32_t index) {
                            if (!alive || m_disposed || !e.target().rawContent) return;
                            auto holder = part("photoHolder" + std::to_string(index));
                            if (!holder || !holder->asContainer()) return;
                            const auto& picture = *e.target().rawContent;
                            const int32_t w = static_cast<int32_t>(std::lround(holder->width()));
                            const int32_t h = static_cast<int32_t>(std::lround(holder->height()));
                            // An empty holder or picture is skipped, which also keeps the
                            // divisions below from dividing by zero.
                            if (w <= 0 || h <= 0 || picture.empty()) return;
                            // Exactly the holder's size, the aspect not kept, no smoothing.
                            platform::Bitmap scaled(w, h);
                            for (int32_t y = 0; y < h; ++y) {
                                // Each target row takes the nearest source row at or above it.
                                // With a picture 50 high and a holder 100 high, row 99 reads 99 *
                                // 50 / 100 = 49, the last row. Columns work the same way.
                                const int32_t sy = std::min(picture.height() - 1, y * picture.height() / h);
                                for (int32_t x = 0; x < w; ++x)
                                    scaled.row(y)[x] = picture.row(sy)[std::min(picture.width() - 1, x * picture.width() / w)];
                            }
                            holder->asContainer()->addChild(std::make_shared<platform::Image>(platform::Texture::fromBitmap(std::move(scaled))));
                        },
                        nullptr, slotIndex);
                    loader->load();
                    // The loader has to outlive its request, so the screen keeps it until
                    // disposeContents clears the list.
                    m_photos.push_back(std::move(loader));
                }
            }
        });
    } else {
        // Without a connection or a social log-in there is nobody to ask, and the empty list
        // replaces any earlier one.
        onFriends({});
    }
}

void UnlockGatesScreen::onFriends(const std::vector<std::string>& ids) {
    if (auto ask = std::dynamic_pointer_cast<FrameButton>(part("askFriendsBtn"))) ask->setEnabled(true);
    m_friendIds = ids;
}

void UnlockGatesScreen::onAskFriends() {
    if (m_asking || m_disposed) return;
    m_asking = true;
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    // The friend ids are narrowed down to those who may be asked before the selector opens with
    // them.
    facade->getPotentialKeyRequestees(m_friendIds, [this, alive = m_lifetime.token()](const std::vector<std::string>& may) {
        if (!alive || m_disposed) return;
        FriendsSelectorScreen::display(
            false,
            [this, alive](const std::vector<std::string>& picked) {
                if (alive && !m_disposed) onPicked(picked);
            },
            FriendsSelectorScreen::MODE_ASK_FOR_KEYS, std::nullopt, may);
    });
}

// Ends the selection that m_asking guards. An empty choice returns to the window, where the ask
// button works again.
void UnlockGatesScreen::onPicked(const std::vector<std::string>& picked) {
    m_asking = false;
    if (picked.empty()) return;
    const Locale& locale = Locale::i();
    PlatformFacade::of(Zarrow::i().playerIO())
        ->performRequest(locale.getString("getKeysGateRequestTitle", "Get Keys"),
                         locale.getString("getKeysGateRequestCaption", "Get Keys"), Constants::GAME_URL(),
                         locale.getString("getKeysGateRequestMessage", "Request a key from a friend"), picked,
                         std::nullopt, std::nullopt,
                         [this, alive = m_lifetime.token()](const std::optional<std::vector<std::string>>& recipients) {
                             if (!alive || m_disposed) return;
                             // No recipients means that no request went out, so the window closes
                             // without a message.
                             if (!recipients || recipients->empty()) {
                                 fadeOut();
                                 return;
                             }
                             // From here the timeout runs. The notice in the answer below stops
                             // it, or the timeout itself tells the player.
                             busy("making_request", "Making Request...");
                             ZarrowTracker::instance().onKeysRequested(static_cast<int32_t>(recipients->size()));
                             if (LogicFacade* facade = Zarrow::i().playerIO()) {
                                 facade->requestKeysGate(*recipients, [this, alive] {
                                     if (!alive || m_disposed) return;
                                     notice("request_made", "Your request has been sent.");
                                     fadeOut();
                                 });
                             }
                         },
                         nullptr);
}

void UnlockGatesScreen::onConnect() {
    if (!URLMonitor::i().isConnected()) {
        auto popup = std::make_shared<MessagePopup>();
        popup->changeText(Locale::i().getString("connectionFail.message", "Connect Fail to Server."));
        popup->display();
        return;
    }
    auto alive = m_lifetime.token();
    // Shared by the cancel and the error callback: both put the connect button back and leave the
    // ask button hidden.
    auto failed = [this, alive] {
        if (!alive || m_disposed) return;
        if (auto b = part("facebookBtn")) b->setVisible(true);
        if (auto b = part("askFriendsBtn")) b->setVisible(false);
    };
    PlatformFacade::of(Zarrow::i().playerIO())
        ->connectToPlatform(
            [this, alive] {
                if (!alive || m_disposed) return;
                // The buttons change places only once the friends have arrived, so the ask button
                // never shows up here without its list.
                PlatformFacade::of(Zarrow::i().playerIO())->getFriends([this, alive](const std::vector<FriendVO>& friends) {
                    if (!alive || m_disposed) return;
                    if (auto b = part("facebookBtn")) b->setVisible(false);
                    if (auto b = part("askFriendsBtn")) b->setVisible(true);
                    std::vector<std::string> ids;
                    for (const auto& f : friends) ids.push_back(f.id);
                    onFriends(ids);
                });
            },
            failed, [failed](const std::string&) { failed(); });
}

void UnlockGatesScreen::onPurchase() {
    LogicFacade* facade = Zarrow::i().playerIO();
    auto payments = facade ? facade->payments() : nullptr;
    if (!facade || !facade->connected() || !payments) {
        // Pressing the button again while offline replaces the earlier popup instead of stacking a
        // second one.
        MessagePopup::dismissQuietly(MessagePopup::stillOpen(m_purchaseConnection));
        auto weak = std::weak_ptr<UnlockGatesScreen>(shared_from_this());
        m_purchaseConnection = NoConnectionPopup::show(
            [weak] {
                LogicFacade* io = Zarrow::i().playerIO();
                if (!io || !weak.lock()) return;
                io->performReconnection(
                    [weak] {
                        // Success and failure both come back to onPurchase. Its connection test
                        // then either goes on to the store or shows the popup again. The weak
                        // pointer covers a window closed in the meantime.
                        if (auto self = weak.lock(); self && !self->m_disposed) self->onPurchase();
                    },
                    [weak] {
                        if (auto self = weak.lock(); self && !self->m_disposed) self->onPurchase();
                    });
            },
            nullptr, "connectionFail.message", "Fail to connect to server");
        return;
    }
    busy("making_request", "Making Request...");
    const bool small = m_gateType == GateSummaryValueObject::GATE_SMALL || m_gateType == GateSummaryValueObject::GATE_CHEAP;
    const StoreItem& item = small ? StoreItem::KEYS_SMALL : StoreItem::KEYS;
    // Taken before the purchase starts, as the state that onStatsUpdated compares later stats
    // with. Taken afterwards, it could already contain the keys and no change would be seen.
    AccoladesHandler::getInstance().initSnapshot(item.id());
    auto weak = std::weak_ptr<UnlockGatesScreen>(shared_from_this());
    auto reread = [weak] {
        auto self = weak.lock();
        LogicFacade* io = Zarrow::i().playerIO();
        // The answer is ignored here, because the purchase is judged in onStatsUpdated when
        // STATS_UPDATED arrives.
        if (self && !self->m_disposed && io) io->getStats(Zarrow::i().book(), [](const StatsVO&) {});
    };
    // Listening first: a store that fails at once stops it again, and no stats read after that counts as a
    // purchase.
    if (!m_statsListener) {
        m_statsListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
            if (alive) onStatsUpdated();
        });
        BasicController::getInstance().addEventListener(MapScreenEvent::STATS_UPDATED, m_statsListener);
    }
    payments->buyItem(item, reread, [weak] {
        auto self = weak.lock();
        if (!self || self->m_disposed) return;
        // A failed purchase is over: no more polling of the server for it.
        AccoladesHandler::getInstance().cancel();
        if (self->m_statsListener) {
            BasicController::getInstance().removeEventListener(MapScreenEvent::STATS_UPDATED, self->m_statsListener);
            // An empty listener is the mark that no purchase is being waited for, and
            // onStatsUpdated returns at once on it.
            self->m_statsListener = platform::EventListener();
        }
        self->notice("operation.cancelled", "Operation Cancelled!");
    });
}

// Runs on each stats event while a purchase is waited for. Unchanged stats leave the listener in
// place for the next event. A change ends the wait and reads the gate again, so that onGate can
// show the new keys.
void UnlockGatesScreen::onStatsUpdated() {
    if (m_disposed || !m_statsListener) return;
    auto weak = std::weak_ptr<UnlockGatesScreen>(shared_from_this());
    auto reread = [weak] {
        auto self = weak.lock();
        LogicFacade* io = Zarrow::i().playerIO();
        if (self && !self->m_disposed && io) io->getStats(Zarrow::i().book(), [](const StatsVO&) {});
    };
    auto stop = [this] {
        BasicController::getInstance().removeEventListener(MapScreenEvent::STATS_UPDATED, m_statsListener);
        m_statsListener = platform::EventListener();
    };
    // This callback ends the wait without a change: the listener comes off and the player gets a
    // message with a working button.
    const bool changed = AccoladesHandler::getInstance().compareSnapshot(reread, m_confirmation, [this, stop] {
        stop();
        notice("purchase.pending", "Your purchase is on its way: it will show in your stock shortly.");
    });
    if (!changed) return;
    stop();
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    facade->requestCurrentGate(Zarrow::i().book(), m_gateId, [weak](const CurrentGateVO& gate) {
        if (auto self = weak.lock(); self && !self->m_disposed) self->onGate(gate);
    });
}

void UnlockGatesScreen::onUnlock() {
    if (m_disposed) return;
    if (auto popup = std::move(m_confirmation)) popup->disposeContents();
    busy("making_request", "Making Request...");
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    // The gate's opening is followed by an update of the map's gate stats, forced online, and the
    // window fades out when that is done. Without a gates controller it fades at once.
    facade->requestOpenGate(Zarrow::i().book(), m_gateId, [this, alive = m_lifetime.token()] {
        if (!alive || m_disposed) return;
        auto done = [this, alive] {
            if (alive && !m_disposed) fadeOut();
        };
        if (GatesController* gates = GatesController::getInstance()) {
            LogicOptions options;
            options.forceOnline = true;
            gates->updateStats(done, options);
        } else {
            done();
        }
    });
}

// Marks the start of a server request. One timeout exists at a time, so a new request restarts the
// clock. An open popup is reused with its button switched off, so the player has to wait for an
// answer or for the timeout.
void UnlockGatesScreen::busy(const std::string& key, const std::string& fallback) {
    if (m_timeout) m_timeout->cancel();
    if (!key.empty()) {
        if (!m_confirmation || m_confirmation->isDisposed()) {
            m_confirmation = std::make_shared<MessagePopup>();
            m_confirmation->display();
        }
        m_confirmation->changeText(Locale::i().getString(key, fallback));
        m_confirmation->setButtonState(false);
        m_confirmation->setButtonVisibility(false);
    }
    // The server answers these requests or never: after a while the player is told and may close.
    m_timeout = platform::Scheduler::i().delayCall(
        [this, alive = m_lifetime.token()] {
            // The button that busy took away comes back through notice, so the player is not left
            // with a popup that cannot be closed.
            if (!alive || m_disposed) return;
            IntermediateLoading::hide();
            notice("connectionFail.message", "Connect Fail to Server.");
        },
        ANSWER_TIMEOUT);
}

// The closing counterpart of busy: it stops the timeout, reuses the same popup if it is still open
// and gives it a working button.
void UnlockGatesScreen::notice(const std::string& key, const std::string& fallback) {
    if (m_timeout) m_timeout->cancel();
    if (!m_confirmation || m_confirmation->isDisposed()) {
        m_confirmation = std::make_shared<MessagePopup>();
        m_confirmation->display();
    }
    m_confirmation->changeText(Locale::i().getString(key, fallback));
    m_confirmation->setButtonState(true);
    m_confirmation->setButtonVisibility(true);
}

// Started by the delayed call from prepareUI or by a button on a free gate, whichever comes first.
// It plays a chain of tweens and ends in prepareUI.
void UnlockGatesScreen::startCompanion() {
    if (m_companion || m_disposed || m_closing || !m_screen) return;
    // Set before anything is built, so it runs once, and prepareUI treats the gate as opened by
    // the companion even when the clips below are missing.
    m_companion = true;
    // After an early press the delayed call has nothing left to do.
    if (m_companionCall) m_companionCall->cancel();
    const double W = stageWidth(), H = stageHeight();
    m_bubble = buildClip("SkitterbyText");
    m_character = buildClip("SkitterbyCharacter");
    if (!m_bubble || !m_character) {
        prepareUI();
        return;
    }
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*m_bubble, "tooltipLeftText_efct.text_efct"))) {
        field->setText(Locale::i().getString("key.gates.tutorial", "Usually you should request keys to your friends or buy "
                                                                   "them to unlock the gate, but this time is on me!"));
    }
    // A marker inside the bubble for where the character should stand. It is made transparent and
    // just its place is used.
    auto reference = ClipParser::getChildByPath(*m_bubble, "Skitterby");
    if (reference) reference->setAlpha(0);
    // On a stage of 1136 by 640 this is 538, 128.
    m_bubble->setPosition(W / 2 - 30, H / 5);
    m_bubble->setAlpha(0);
    if (auto layer = pregameLayer()) layer->addChild(m_bubble);
    platform::Scheduler::i().tween(m_bubble, 0.5, platform::Easing::easeIn)->fadeTo(1).setDelay(0.5);
    // Read after the bubble has been placed and added, because the marker's global position
    // depends on both. Without a marker the character goes to the middle of the stage.
    const platform::Point spot = reference ? reference->localToGlobal({0, 0}) : platform::Point{W / 2, H / 2};
    if (auto keySpot = ClipParser::getChildByPath(*m_character, "key")) keySpot->setAlpha(0);
    // Starts at the right edge, already at its final height, so the character slides in sideways.
    m_character->setPosition(W, spot.y);
    m_character->setAlpha(0);
    if (auto layer = mapLayer()) layer->addChild(m_character);
    auto alive = m_lifetime.token();
    // The steps follow one another through onComplete: 1 second for the slide, 2 of waiting and 1
    // of fading in for the key, 1 for its flight and 0.5 for its fading out. The window is thus
    // redrawn about 5.5 seconds after the start. Each step tests the token, as the window may
    // close in between.
    platform::Scheduler::i()
        .tween(m_character, 1, platform::Easing::easeIn)
        ->moveTo(spot.x, spot.y)
        .fadeTo(1)
        .onComplete([this, alive] {
            if (!alive || m_disposed) return;
            auto keySpot = ClipParser::getChildByPath(*m_character, "key");
            // The key appears where the character's transparent marker stands, or at the
            // character's own position if it has none.
            const platform::Point at = keySpot ? keySpot->localToGlobal({0, 0}) : platform::Point{m_character->x(), m_character->y()};
            m_key = buildClip("SkitterbyKey");
            if (!m_key) {
                prepareUI();
                return;
            }
            m_key->setPosition(at.x, at.y);
            m_key->setAlpha(0);
            if (auto layer = mapLayer()) layer->addChild(m_key);
            platform::Scheduler::i()
                .tween(m_key, 1, platform::Easing::easeIn)
                ->fadeTo(1)
                .setDelay(2)
                .onStart([this, alive] {
                    // Played when the key starts to fade in, which is after the delay, and centred
                    // on the key.
                    if (alive && m_key) playKeyEffect(m_key->x() + m_key->width() / 2, m_key->y() + m_key->height() / 2);
                })
                .onComplete([this, alive] {
                    if (!alive || m_disposed) return;
                    auto holder = part("photoHolder2");
                    // Without a second photo holder the target is the key's own place and size, so
                    // the chain still runs to its end.
                    platform::Point target{m_key->x(), m_key->y()};
                    double w = m_key->width(), h = m_key->height();
                    if (holder) {
                        target = holder->localToGlobal({0, 0});
                        w = holder->width();
                        h = holder->height();
                    }
                    platform::Scheduler::i()
                        .tween(m_key, 1, platform::Easing::easeIn)
                        ->moveTo(target.x, target.y)
                        .animate(platform::TweenProperty::Width, w)
                        .animate(platform::TweenProperty::Height, h)
                        .onComplete([this, alive, w, h] {
                            if (!alive || m_disposed) return;
                            // The key now has the size of its target, so half of w and h leads to
                            // its centre.
                            playKeyEffect(m_key->x() + w / 2, m_key->y() + h / 2);
                            platform::Scheduler::i().tween(m_key, 0.5, platform::Easing::easeIn)->fadeTo(0).onComplete([this, alive] {
                                if (alive && !m_disposed) prepareUI();
                            });
                        });
                });
        });
}

// Plays a clip once around the given point. It is not kept in a member, so disposeContents does
// not know it.
void UnlockGatesScreen::playKeyEffect(double x, double y) {
    auto fx = buildClip("KeyFX");
    if (!fx || fx->numChildren() == 0) return;
    auto clip = std::dynamic_pointer_cast<FrameSprite>(fx->getChildAt(0));
    fx->setPosition(x, y);
    if (auto layer = mapLayer()) layer->addChild(fx);
    if (!clip) return;
    clip->setLoop(false);
    clip->play();
    // Gone once played.
    platform::Scheduler::i().delayCall([weak = std::weak_ptr<platform::Container>(fx)] {
        if (auto done = weak.lock()) {
            done->removeFromParent();
            done->dispose();
        }
    }, 1);
}

void UnlockGatesScreen::onClose() {
    if (m_disposed || m_closing) return;
    // With the unlock button on show the gate is ready, and closing the window opens it rather
    // than leaving it shut.
    if (auto unlock = part("unlockGatesBtn"); unlock && unlock->visible()) {
        onUnlock();
        return;
    }
    fadeOut();
}

// m_closing lets the first call win, so a second tap or a late answer does not restart the fade.
// The contents are disposed when it ends.
void UnlockGatesScreen::fadeOut() {
    if (m_disposed || m_closing) return;
    m_closing = true;
    if (!m_screen) {
        disposeContents();
        return;
    }
    // A fade-in still running would go on raising the alpha against this tween, so it is removed
    // first.
    platform::Scheduler::i().removeTweens(m_screen.get());
    platform::Scheduler::i().tween(m_screen, FADE_OUT)->fadeTo(0).onComplete([this, alive = m_lifetime.token()] {
        if (alive) disposeContents();
    });
}

// The back key takes the same path as the close button, unlocking included. Other calls just reach
// the base class.
void UnlockGatesScreen::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(fromBackKey);
    if (fromBackKey) onClose();
}

// The one end of every path: fade-out, failed loading and the reset. The first call sets
// m_disposed, on which repeated calls and late callbacks return.
void UnlockGatesScreen::disposeContents() {
    if (m_disposed) return;
    m_disposed = true;
    // Usually the last owner of this screen. Held in a local, it keeps the object alive until the
    // method returns, whereas clearing m_self directly could destroy it here.
    auto keep = std::move(m_self);
    m_closing = false;
    setDisplaying(false);
    if (shared().current == this) shared().current = nullptr;
    PackLayout::stopFollowing(m_orientationListener);
    if (m_companionCall) m_companionCall->cancel();
    if (m_timeout) m_timeout->cancel();
    // Dropping the loaders ends the screen's hold on picture requests still running.
    m_photos.clear();
    // Tweens come off before a clip is disposed, so none goes on moving it. Moving the pointers
    // out also makes part return null from here on.
    for (auto* clip : {&m_character, &m_key, &m_bubble, &m_screen}) {
        if (auto c = std::move(*clip)) {
            platform::Scheduler::i().removeTweens(c.get());
            c->removeFromParent();
            c->dispose();
        }
    }
    if (auto blocker = std::move(m_blocker)) {
        blocker->removeFromParent();
        blocker->dispose();
    }
    MessagePopup::dismissQuietly(std::move(m_confirmation));
    MessagePopup::dismissQuietly(MessagePopup::stillOpen(m_purchaseConnection));
    // This popup belongs to no single screen, but a leftover one would offer to open a gate window
    // again.
    MessagePopup::dismissQuietly(MessagePopup::stillOpen(shared().priceConnection));
    // After the clips, which draw from this atlas. If loading failed before the atlas was made,
    // none was registered and there is nothing to give back.
    if (m_atlas) Assets::disposeAtlas(ATLAS_NAME);
    m_atlas.reset();
    m_texture.reset();
    m_descriptor = platform::ObjectValue();
    // A purchase still waited for would otherwise keep its listener in the shared controller after
    // the window has closed.
    if (m_statsListener) BasicController::getInstance().removeEventListener(MapScreenEvent::STATS_UPDATED, m_statsListener);
    m_statsListener = platform::EventListener();
    IntermediateLoading::hide();
    // Calls the base class directly, as the own destroyScreen is the entry for the back key.
    JITScreen::destroyScreen(false);
}

} // namespace zarrow
