/*
 * Runs the inbox from its opening to the end of its fade-out. display() opens a screen or shows a
 * notice offering a reconnection; once the assets are in, onAssetsLoaded() builds the layout and
 * starts the fade, and fetch() asks for the messages, at once or after logIn(). onMessages() turns
 * them into rows, whose sender lookups run one after another through loadNext() and onReport().
 * requestClose() fades out and close() tears everything down; until then the shared record owns
 * the open screen.
 */
#include "ui/MessagesScreen.h"

#include "Constants.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "foundation/Time.h"
#include "loading/AtlasPack.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "ui/DualScreenHelper.h"
#include "ui/Map/MessagesGetter.h"
#include "ui/MessagePopup.h"
#include "ui/MessageSlot.h"
#include "ui/NoConnectionPopup.h"
#include "ui/PackLayout.h"
#include "ui/Scrollbar.h"
#include "ui/UILayers.h"
#include "uiparser/FrameButton.h"
#include "uiparser/ScrollableComponent.h"
#include "util/URLMonitor.h"

#include <iostream>

namespace zarrow {

namespace {

struct Shared {
    // The inbox from its opening until it has closed; it keeps itself alive through this.
    std::shared_ptr<MessagesScreen> open;
    std::shared_ptr<MessagePopup> connection;
};

Shared& shared() {
    static Shared state;
    return state;
}

const bool registered = platform::ResetRegistry::add(
    "MessagesScreen",
    [] {
        auto& s = shared();
        // The notice is dismissed before the record is replaced; replacing it also drops the
        // owning reference to an open inbox, without a fade or a close().
        MessagePopup::dismissQuietly(s.connection);
        s = Shared();
    },
    platform::ResetRegistry::GAME);

} // namespace

bool MessagesScreen::isDisplaying() { return shared().open != nullptr; }

MessagesScreen* MessagesScreen::current() { return shared().open.get(); }

std::shared_ptr<MessagePopup> MessagesScreen::connectionPopup() {
    const auto& popup = shared().connection;
    return popup && !popup->isDisposed() ? popup : nullptr;
}

void MessagesScreen::display() {
    if (isDisplaying()) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    if (facade && facade->connected() && URLMonitor::i().isConnected()) open();
    else showConnectionPopup();
}

void MessagesScreen::open() {
    // Tested again because a reconnection started from the notice may succeed after the inbox was
    // opened another way.
    if (isDisplaying()) return;
    auto screen = std::make_shared<MessagesScreen>();
    // Recorded before loading starts, so a close() during loading finds the reference to release
    // and a second display() is turned away.
    shared().open = screen;
    screen->loadAndDisplay(false, false);
}

void MessagesScreen::showConnectionPopup() {
    MessagePopup::dismissQuietly(shared().connection);
    shared().connection = NoConnectionPopup::show(
        [] {
            // A retry ends either in open() or in a new notice, so it can be repeated for as long
            // as the connection fails.
            if (LogicFacade* io = Zarrow::i().playerIO()) io->performReconnection([] { open(); }, [] { showConnectionPopup(); });
        },
        nullptr);
}

MessagesScreen::MessagesScreen() : JITScreen(NAME) {}

MessagesScreen::~MessagesScreen() {
    for (auto& slot : m_slots) slot->dispose();
}

void MessagesScreen::onAssetsLoaded() {
    // requestClose() closes at once while there is no layout, so the assets can arrive for a
    // screen already closed.
    if (m_closed) return;
    try {
        m_layout = PackLayout::build(MapAtlasPack::i(), NAME, "ZRWmap.swfpck");
    } catch (const std::exception& e) {
        std::cerr << "zarrow: inbox: " << e.what() << "\n";
        // Without this the shared reference would stay set and display() would refuse every later
        // attempt.
        close();
        return;
    }
    m_layout->setAlpha(0);
    platform::Container* host = nullptr;
    if (UILayers* layers = UILayers::current()) host = layers->messages().get();
    else host = Zarrow::i().uiHolder().get();
    if (host) host->addChild(m_layout);
    m_helper = std::make_unique<DualScreenHelper>(m_layout, true);
    const Locale& locale = Locale::i();
    m_helper->setText("messagesText_label.messagesText_efct", locale.getString("messages_title", "Messages"));
    m_helper->setText("pleaseWait_label.pleaseWait_efct", locale.getString("pleaseWait_efct", "Please Wait..."));
    // Stays disabled until onMessages() has the rows in; the click listener itself is attached
    // when the fade-in ends.
    m_helper->setEnabled("xBtn", false);
    fadeStep(true);
    PackLayout::follow(m_rotation, [this](bool landscape) { onRotated(landscape); });
    auto social = PlatformFacade::of(Zarrow::i().playerIO());
    if (Constants::IS_MOBILE) {
        m_helper->setVisible("facebookPopup", !social->ConnectedToSocialPlatform());
        m_connectListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
            if (alive) logIn();
        });
        m_helper->visitEventListener("facebookPopup.connectBtn", FrameButton::CLICK, m_connectListener);
    }
    if (social->ConnectedToSocialPlatform()) fetch();
}

void MessagesScreen::fetch() {
    if (m_fetched || m_discarded) return;
    m_fetched = true;
    m_getter = std::make_unique<MessagesGetter>(true);
    // Both conditions are tested when the answer comes: the screen may be gone, or a close may
    // have begun in the meantime, and then no rows are built.
    m_getter->getMessagesWithFriendsData([this, alive = m_lifetime.token()](const std::vector<MessageVO>& messages) {
        if (alive && !m_discarded) onMessages(messages);
    });
}

void MessagesScreen::onMessages(const std::vector<MessageVO>& messages) {
    if (!m_helper || !m_slots.empty()) return;
    const int32_t variants = m_helper->dual() ? 2 : 1;
    for (const auto& message : messages) m_slots.push_back(std::make_unique<MessageSlot>(message, variants));
    for (size_t i = 0; i < m_slots.size(); ++i) {
        // The index stays valid because m_slots is filled only here, and a second call returns
        // when it is not empty.
        m_slots[i]->setPhotoLoadedCallback([this, i, alive = m_lifetime.token()](bool friendDataDone) {
            if (alive) onReport(i, friendDataDone);
        });
    }
    for (int32_t k = 1; k <= variants; ++k) {
        auto area = std::dynamic_pointer_cast<platform::Container>(m_helper->get("scrollableArea", k));
        auto bar = std::dynamic_pointer_cast<platform::Container>(m_helper->get("scrollBar", k));
        if (!area) continue;
        const size_t index = static_cast<size_t>(k - 1);
        // The window keeps the area's size before any row is in.
        m_lists[index] = std::make_unique<ScrollableComponent>(area);
        // Rows stack with a gap before each: two rows 50 high land at y = 2 and y = 2 + 50 + 2 =
        // 54.
        double y = MESSAGES_SPACING;
        for (const auto& slot : m_slots) {
            auto sprite = slot->getSprite(k - 1);
            if (!sprite) continue;
            sprite->setY(y);
            y += sprite->height() + MESSAGES_SPACING;
            area->addChild(sprite);
        }
        m_lists[index]->render();
        if (m_lists[index]->image()) m_lists[index]->image()->setAlpha(1);
        if (bar) {
            m_scrollbars[index] = std::make_unique<Scrollbar>(bar, area);
            ScrollableComponent* list = m_lists[index].get();
            // The callback holds a bare pointer to the list, so close() disposes the bars before
            // the lists.
            m_scrollbars[index]->setOnUpdate([list](double value) { list->setVScroll(value); });
        }
    }
    m_helper->setEnabled("xBtn", true);
    onRotated(DualScreenHelper::currentLandscape());
    PlatformFacade::of(Zarrow::i().playerIO())->deleteAllFacebookRequest();
    if (m_slots.empty()) {
        m_helper->setVisible("pleaseWait_label", true);
        m_helper->setText("pleaseWait_label.pleaseWait_efct", Locale::i().getString("no_messages", "No messages"));
        return;
    }
    m_helper->setVisible("pleaseWait_label", false);
    m_friendLoading = 0;
    loadNext();
}

void MessagesScreen::loadNext() {
    if (m_friendLoading < m_slots.size()) m_slots[m_friendLoading]->loadFriendData();
}

// A report with false asks for a redraw; one with true also starts the next lookup, if it comes
// from the row now being looked up. When three rows answer at once, m_friendLoading goes 1, 2, 3
// while the nesting rises to 3, and the lists are drawn when it is back at 0.
void MessagesScreen::onReport(size_t index, bool friendDataDone) {
    if (m_closed) return;
    if (friendDataDone && index == m_friendLoading) {
        ++m_friendLoading;
        // A lookup answered at once reports from inside this call; the outermost report draws the lists once, when
        // every change of the chain is in, before any frame could show them.
        ++m_nestedReports;
        try {
            loadNext();
        } catch (...) {
            // Left raised, the count would keep later reports from drawing the lists.
            --m_nestedReports;
            throw;
        }
        --m_nestedReports;
    }
    if (m_nestedReports == 0 && !m_closed) renderLists();
}

void MessagesScreen::renderLists() {
    for (auto& list : m_lists) {
        if (list) list->render();
    }
}

// Does one step and reschedules itself until alpha reaches its end. With 0.1 elapsed the step is 4
// * 0.1 = 0.4, so a fade-in passes 0.4 and 0.8, and 1.2 is clamped to 1.
void MessagesScreen::fadeStep(bool in) {
    if (!m_layout || m_closed) return;
    // A close during the fade-in ends that chain here, and the fade-out goes on from the alpha
    // reached so far.
    if (in && m_closing) return;
    const double step = FADE_SPEED * Time::i().elapsedTime();
    double alpha = m_layout->alpha() + (in ? step : -step);
    const bool finished = in ? alpha >= 1 : alpha <= 0;
    if (finished) alpha = in ? 1 : 0;
    m_layout->setAlpha(alpha);
    for (auto& list : m_lists) {
        if (list && list->image()) list->image()->setAlpha(alpha);
    }
    if (!finished) {
        Time::i().deferredProcesses().addProcess(Constants::FACTOR_24, [this, in, alive = m_lifetime.token()] {
            if (alive) fadeStep(in);
        });
        return;
    }
    if (!in) {
        close();
        return;
    }
    m_closeAttached = true;
    m_closeListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
        if (alive) requestClose();
    });
    m_helper->visitEventListener("xBtn", FrameButton::CLICK, m_closeListener);
}

void MessagesScreen::requestClose() {
    if (m_closing || m_closed) return;
    m_closing = true;
    m_discarded = true;
    // Before the layout exists there is nothing to fade.
    if (!m_layout) {
        close();
        return;
    }
    fadeStep(false);
}

void MessagesScreen::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(false);
    if (fromBackKey) requestClose();
}

void MessagesScreen::logIn() {
    if (!URLMonitor::i().isConnected()) {
        NoConnectionPopup::showFailNotice();
        return;
    }
    // One log-in runs at a time; m_connecting is cleared by success, and by rearm on the other two
    // outcomes.
    if (m_connecting || m_closing) return;
    m_connecting = true;
    auto alive = m_lifetime.token();
    auto rearm = [this, alive] {
        if (alive) m_connecting = false;
    };
    PlatformFacade::of(Zarrow::i().playerIO())
        ->connectToPlatform(
            [this, alive] {
                // The token comes first, as m_closed can be read only while the screen lives. A
                // fade-out in progress is caught by m_discarded in fetch().
                if (!alive || m_closed) return;
                m_connecting = false;
                if (m_helper) m_helper->setVisible("facebookPopup", false);
                fetch();
            },
            rearm,
            [rearm](const std::string& error) {
                rearm();
                Zarrow::i().onError(error);
            });
}

// List 0 belongs to landscape and list 1 to portrait; with no second list the first serves both.
void MessagesScreen::onRotated(bool landscape) {
    if (!m_helper) return;
    m_helper->setOrientation(landscape);
    if (!m_lists[0] && !m_lists[1]) return;
    if (!m_lists[1]) {
        if (m_lists[0]->image()) m_lists[0]->image()->setVisible(true);
        return;
    }
    if (m_lists[0] && m_lists[0]->image()) m_lists[0]->image()->setVisible(landscape);
    if (m_lists[1]->image()) m_lists[1]->image()->setVisible(!landscape);
}

void MessagesScreen::close() {
    if (m_closed) return;
    // Set first, so reports or repeated calls coming from the teardown below return at once.
    m_closed = true;
    m_closing = false;
    m_discarded = true;
    MessagePopup::dismissQuietly(shared().connection);
    shared().connection.reset();
    for (auto& list : m_lists) {
        if (list && list->image()) list->image()->removeFromParent();
    }
    for (auto& slot : m_slots) slot->dispose();
    for (auto& bar : m_scrollbars) {
        if (bar) bar->dispose();
    }
    for (auto& list : m_lists) {
        if (list) list->dispose();
    }
    if (m_layout) {
        m_layout->removeFromParent();
        m_layout->dispose();
    }
    if (m_helper) m_helper->dispose();
    PackLayout::stopFollowing(m_rotation);
    JITScreen::destroyScreen(false);
    // The last reference may be this one: the inbox goes once its call stack has unwound.
    auto self = std::move(shared().open);
    shared().open.reset();
    // The process does nothing but hold the reference; isDisplaying() is already false, so a new
    // inbox can open before this one is destroyed.
    if (self) Time::i().deferredProcesses().addProcess(0, [self] {});
}

} // namespace zarrow
