/*
 * Runs the friend picker, one at a time, from display() to a single answer through the callback.
 * The request is kept in a shared record, and either the picker opens or a no-connection popup
 * does, which can open it later. Loaded assets lead to the friend fetch, the filter and build();
 * after the fade-in, prepareList() attaches the listeners and fillFriends() lays out rows of two.
 * Rows report ticks and drags as events, and all share one selection list. Sending and closing
 * meet in finish(), which answers and fades out before teardown() detaches the screen.
 */
#include "ui/FriendsSelectorScreen.h"

#include "BasicController.h"
#include "Constants.h"
#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "foundation/Time.h"
#include "loading/AtlasPack.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "platform/display/TextInput.h"
#include "platform/display/TouchEvent.h"
#include "ui/DualScreenHelper.h"
#include "ui/FriendsEvent.h"
#include "ui/FriendsSlot.h"
#include "ui/IntermediateLoading.h"
#include "ui/MessagePopup.h"
#include "ui/MoveContainerEvent.h"
#include "ui/NoConnectionPopup.h"
#include "ui/PackLayout.h"
#include "ui/ScrollEvent.h"
#include "ui/Scrollbar.h"
#include "ui/UILayers.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/ScrollableComponent.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace zarrow {

namespace {

using Ids = FriendsSelectorScreen::Ids;

// The arguments of display(), kept so that a successful reconnection can open the picker with them
// later.
struct Request {
    FriendsSelectorScreen::Callback callback;
    int32_t mode = 0;
    std::optional<Ids> excluded, included;
    std::optional<platform::ObjectValue> friendsData;
};

struct Shared {
    Request request;
    // True from display() to the end of teardown(), but false while the no-connection popup is up,
    // so a new display() may then replace the request.
    bool displaying = false;
    // The picker from its opening until it has closed; it keeps itself alive through this.
    std::shared_ptr<FriendsSelectorScreen> open;
    std::shared_ptr<MessagePopup> disconnect;
};

Shared& shared() {
    static Shared state;
    return state;
}

const bool registered = platform::ResetRegistry::add(
    "FriendsSelectorScreen",
    [] {
        auto& s = shared();
        // The popup has to go first: the assignment below drops the pointer to it.
        MessagePopup::dismissQuietly(s.disconnect);
        s = Shared();
    },
    platform::ResetRegistry::GAME);

const std::string TITLE = "InviteFriends_Label.text_efct";
const std::string SUBTITLE = "PlayingWithFriends_Label.text_efct";
const std::string SELECT_ALL = "selectAll_Label.text_efct";
const std::string SEND_TEXT = "sendBtn.btnText.text_efct";

// Locale keys, each followed by its fallback text. selectAllText has no key beside it, because
// every mode looks up the same one and differs just in the fallback.
struct Texts {
    const char *title, *titleText, *subtitle, *subtitleText, *selectAllText, *send, *sendText;
};

const Texts& textsOf(int32_t mode) {
    static const Texts invite{"invite.friends.title", "Invite Friends!!", "invite.playing.with.friends",
                              "Playing With Friends is More Fun!!", "Select All", "invite.friends.button.send", "Send"};
    static const Texts keys{"getKeysGateRequestTitle", "Get Keys", "getKeysGateRequestMessage",
                            "Request a key from a friend", "Select All!!", "key.gates.askFriends", "Ask Friends"};
    static const Texts lifes{"invite.friends.title", "Invite Friends!!", "invite.playing.with.friends",
                             "Playing With Friends is More Fun!!", "Select All!!", "invite.friends.button.send", "Send"};
    static const Texts boosters{"sendHelp.title", "Send Moves", "sendHelp.description",
                                "Help your friend by sending them extra moves!", "Select All!!",
                                "invite.friends.button.send", "Send"};
    switch (mode) {
    case FriendsSelectorScreen::MODE_ASK_FOR_KEYS: return keys;
    case FriendsSelectorScreen::MODE_SEND_LIFES: return lifes;
    case FriendsSelectorScreen::MODE_SEND_BOOSTERS: return boosters;
    // A mode without texts of its own gets those of the invitation.
    default: return invite;
    }
}

std::string lower(std::string text) {
    // The cast keeps bytes above 127 from reaching tolower() as negative values, which is
    // undefined.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool contains(const std::optional<Ids>& list, const std::string& id) {
    // An absent list contains nobody, so a caller has to tell "no list" from "not on the list"
    // itself.
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

// The stuck record of a friend: the first whose id, less its "fb", is the friend's.
std::optional<platform::ObjectValue> stuckRecord(const std::optional<platform::ObjectValue>& data, const std::string& id) {
    if (!data || !data->is_array()) return std::nullopt;
    for (const auto& record : *data) {
        if (!record.is_object() || !record.contains("id") || !record["id"].is_string()) continue;
        const std::string key = record["id"].get<std::string>();
        // The first two characters are cut off without being compared: "fb123" matches "123". An
        // id of two characters or fewer is skipped.
        if (key.size() > 2 && key.substr(2) == id) return record;
    }
    return std::nullopt;
}

std::shared_ptr<platform::Container> mapLayer() {
    if (UILayers* layers = UILayers::current()) return layers->map();
    return Zarrow::i().uiHolder();
}

} // namespace

bool FriendsSelectorScreen::isDisplaying() { return shared().displaying; }

FriendsSelectorScreen* FriendsSelectorScreen::current() { return shared().open.get(); }

std::shared_ptr<MessagePopup> FriendsSelectorScreen::disconnectPopup() {
    const auto& popup = shared().disconnect;
    return popup && !popup->isDisposed() ? popup : nullptr;
}

void FriendsSelectorScreen::display(bool, Callback onDone, int32_t mode, std::optional<Ids> excluded,
                                    std::optional<Ids> included, std::optional<platform::ObjectValue> friendsData) {
    auto& s = shared();
    // A call during an open picker is ignored, and its callback is never called.
    if (s.displaying) return;
    s.request = Request{std::move(onDone), mode, std::move(excluded), std::move(included), std::move(friendsData)};
    s.displaying = true;
    LogicFacade* facade = Zarrow::i().playerIO();
    auto social = facade ? PlatformFacade::of(facade) : nullptr;
    // Both are needed: the game server connection and a linked social account.
    if (facade && facade->connected() && social && social->ConnectedToSocialPlatform()) openScreen();
    else showDisconnectPopup();
}

void FriendsSelectorScreen::openScreen() {
    auto& s = shared();
    s.displaying = true;
    const Request& r = s.request;
    // The request is copied, not moved out, so the shared record stays whole. The stuck records go
    // along for the send-boosters mode alone.
    auto screen = std::make_shared<FriendsSelectorScreen>(r.callback, r.mode, r.excluded, r.included,
                                                          r.mode == MODE_SEND_BOOSTERS ? r.friendsData : std::nullopt);
    // Stored before loading starts, so that current() and teardown() find the picker even if
    // loading finishes within the call.
    s.open = screen;
    screen->loadAndDisplay(true, false);
}

void FriendsSelectorScreen::showDisconnectPopup() {
    auto& s = shared();
    // Cleared so that the reconnection callbacks below can tell, through isDisplaying(), whether
    // another picker has opened in the meantime.
    s.displaying = false;
    MessagePopup::dismissQuietly(s.disconnect);
    s.disconnect = NoConnectionPopup::show(
        [] {
            LogicFacade* io = Zarrow::i().playerIO();
            if (!io) return;
            io->performReconnection(
                [] {
                    if (!isDisplaying()) openScreen();
                },
                [] {
                    // A failed attempt puts up a new popup, so the player can keep trying.
                    if (!isDisplaying()) showDisconnectPopup();
                });
        },
        nullptr);
}

FriendsSelectorScreen::FriendsSelectorScreen(Callback onDone, int32_t mode, std::optional<Ids> excluded,
                                             std::optional<Ids> included,
                                             std::optional<platform::ObjectValue> friendsData)
    : JITScreen(NAME), m_callback(std::move(onDone)), m_mode(mode), m_excludedFriends(std::move(excluded)),
      m_includeFriends(std::move(included)), m_friendsData(std::move(friendsData)) {}

FriendsSelectorScreen::~FriendsSelectorScreen() {
    // Covers a picker dropped without teardown(), as on a reset; after teardown() the list is
    // already empty.
    for (auto& row : m_friendsSlots) row->dispose();
}

// ---- loading ----

void FriendsSelectorScreen::onAssetsLoaded() {
    if (m_closed) return;
    PlatformFacade::of(Zarrow::i().playerIO())
        ->getFriends([this, alive = m_lifetime.token()](const std::vector<FriendVO>& friends) {
            // A list that comes after the close finds nobody to tell.
            if (alive && !m_closed && !m_closeTouch) onFriends(friends);
        });
}

void FriendsSelectorScreen::onFriends(const std::vector<FriendVO>& friends) {
    // An existing layout marks the list as taken, so a repeated answer cannot build the screen
    // twice.
    if (m_layout) return;
    m_friends.clear();
    m_friendsSelected->clear();
    for (const auto& f : friends) {
        if (m_excludedFriends && contains(m_excludedFriends, f.id)) continue;
        // No include list admits everyone, while an empty one admits nobody. A friend on both
        // lists is already out through the exclusion above.
        if (m_includeFriends && !contains(m_includeFriends, f.id)) continue;
        FriendVO kept = f;
        if (m_mode == MODE_SEND_BOOSTERS) kept.data = stuckRecord(m_friendsData, f.id);
        m_friends.push_back(std::move(kept));
    }
    // Hidden as soon as the friends are in; a picker closed earlier hides it in teardown().
    IntermediateLoading::hide();
    build();
}

// ---- the layout ----

void FriendsSelectorScreen::build() {
    try {
        m_layout = PackLayout::build(MapAtlasPack::i(), m_mode == MODE_ASK_FOR_KEYS ? "RequestKey" : "InviteFriends",
                                     "ZRWmap.swfpck");
    } catch (const std::exception& e) {
        std::cerr << "zarrow: friend picker: " << e.what() << "\n";
        // Blocks the other ways to close, then answers with an empty list. As m_layout is still
        // null, fadeOut() goes straight to teardown().
        m_closeTouch = true;
        finish({});
        return;
    }
    m_layout->setAlpha(0);
    // This layout has one variant, so the paths start at its root; rotation is handled by centring
    // it again, below.
    m_helper = std::make_unique<DualScreenHelper>(m_layout, false);
    m_blocker = std::make_shared<ScreenBlocker>(0, 0.5);
    if (auto layer = mapLayer()) {
        // Added before the layout, so the blocker lies under it and over what the layer already
        // holds.
        layer->addChild(m_blocker);
        layer->addChild(m_layout);
    }
    setTexts();
    // Used when the layout has no search placeholder.
    double x = 40, y = 104, width = 300, height = 44;
    if (auto place = m_helper->get("searchText_Label")) {
        x = place->x();
        y = place->y();
        width = place->width();
        height = place->height();
    }
    m_search = std::make_shared<platform::TextInput>(width, height, "Elan Book", 16, 0x333333, true,
                                                     platform::HAlign::Left, 8);
    m_search->setPosition(x, y);
    m_layout->addChild(m_search);

    auto alive = m_lifetime.token();
    platform::Scheduler::i().tween(m_layout, FADE_IN)->fadeTo(1);
    // The buttons get their listeners only when the fade-in time is over, so until then they do
    // nothing. The back key can close the picker before that, hence the checks.
    Time::i().deferredProcesses().addProcess(FADE_IN, [this, alive] {
        if (alive && !m_closed && !m_closeTouch) prepareList();
    });
    PackLayout::follow(m_rotation, [this](bool landscape) {
        if (m_layout) PackLayout::centre(*m_layout, landscape);
    });
}

void FriendsSelectorScreen::setTexts() {
    const Locale& locale = Locale::i();
    const Texts& t = textsOf(m_mode);
    m_helper->setText(TITLE, locale.getString(t.title, t.titleText));
    m_helper->setText(SUBTITLE, locale.getString(t.subtitle, t.subtitleText));
    m_helper->setText(SELECT_ALL, locale.getString("invite.select.all.friends", t.selectAllText));
    m_helper->setText(SEND_TEXT, locale.getString(t.send, t.sendText));
    if (m_mode == MODE_ASK_FOR_KEYS) m_helper->setText("askKeyBtn.btnText.text_efct", locale.getString(t.send, t.sendText));
    // Empties the placeholder's text, which would otherwise show along with the live input in the
    // same place. Both paths are tried, since setText() skips a part that does not exist.
    m_helper->setText("searchText_Label.text_efct", "");
    m_helper->setText("searchText_Label.text.text_efct", "");
}

// ---- the list ----

void FriendsSelectorScreen::prepareList() {
    auto alive = m_lifetime.token();
    m_stoppedListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive && !m_closed) onScrollStopped();
    });
    m_movedListener = platform::EventListener([this, alive](platform::Event&) {
        // In a long list, rows are built when scrolling stops; this text fills the gap until
        // refreshInstances() hides it.
        if (alive && !m_closed && m_virtual && m_loadingText) m_loadingText->setVisible(true);
    });
    // The controller is shared beyond this screen, so teardown() has to remove these same two
    // listeners.
    BasicController::getInstance().addEventListener(ScrollEvent::SCROLL_STOPPED, m_stoppedListener);
    BasicController::getInstance().addEventListener(ScrollEvent::SCROLL_MOVED, m_movedListener);

    m_area = std::dynamic_pointer_cast<platform::Container>(m_helper->get("scrollableArea"));
    if (!m_area) {
        m_area = std::make_shared<platform::Container>();
        m_area->setPosition(60, 166);
        m_layout->addChild(m_area);
    }
    const double areaWidth = m_area->width() > 0 ? m_area->width() : FriendsSlot::WIDTH;
    const double areaHeight = m_area->height() > 0 ? m_area->height() : 330;
    // Records the size of the visible window now, because the area grows with the rows put into
    // it. windowHeight() and the scrollbar use this quad instead.
    m_window = std::make_shared<platform::Quad>(areaWidth, areaHeight);
    m_window->setAlpha(0.01);
    m_window->setTouchable(false);
    m_window->setPosition(m_area->x(), m_area->y());
    // Takes the area's index and so ends up directly beneath it.
    m_layout->addChildAt(m_window, m_layout->getChildIndex(m_area.get()));

    m_loadingText = std::make_shared<platform::TextField>(200, 100, Locale::i().getString("loading_text", "Loading..."),
                                                          "Verdana", 20, 0x000000, true);
    m_loadingText->setFilter(std::make_shared<platform::GlowFilter>(0xffffff, 1, 4, 500));
    // Centred on the window: with the fallback area at y 166 and height 330, the text sits at 166
    // + (330 - 100) / 2 = 281.
    m_loadingText->setPosition(m_area->x() + (areaWidth - 200) / 2, m_area->y() + (areaHeight - 100) / 2);
    m_loadingText->setTouchable(false);
    m_loadingText->setVisible(false);
    m_layout->addChild(m_loadingText);

    m_closeListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive) onCloseBtn();
    });
    m_helper->visitEventListener("xBtn", FrameButton::CLICK, m_closeListener);
    m_searchListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive) onTextFieldEnter();
    });
    m_helper->visitEventListener("zommBtn", FrameButton::CLICK, m_searchListener);
    // The same listener serves the button, Enter and each change of the text, so the list filters
    // while the player types.
    m_search->addEventListener(platform::TextInput::CHANGE, m_searchListener);
    m_search->addEventListener(platform::TextInput::ENTER, m_searchListener);
    m_sendListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive) onSendBtn();
    });
    if (m_mode == MODE_ASK_FOR_KEYS) {
        m_helper->visitEventListener("askKeyBtn", FrameButton::CLICK, m_sendListener);
        // With nobody to ask, the button is off from the start.
        m_helper->setEnabled("askKeyBtn", !m_friends.empty());
        m_inviteListener = platform::EventListener([this, alive](platform::Event&) {
            if (alive) onInviteBtn();
        });
        m_helper->visitEventListener("InviteBtn", FrameButton::CLICK, m_inviteListener);
    } else {
        m_helper->visitEventListener("sendBtn", FrameButton::CLICK, m_sendListener);
    }
    m_selectAllListener = platform::EventListener([this, alive](platform::Event& e) {
        if (!alive) return;
        auto mark = m_helper ? m_helper->get("selectAllBtn") : nullptr;
        // Acts on the release only, so one tap toggles once.
        if (mark && static_cast<platform::TouchEvent&>(e).getTouch(mark.get(), platform::TouchPhase::Ended)) onSelectAll();
    });
    if (auto mark = m_helper->get("selectAllBtn")) {
        mark->setTouchable(true);
        mark->addEventListener(platform::DisplayEvent::TOUCH, m_selectAllListener);
    }
    m_rowListener = platform::EventListener([this, alive](platform::Event& e) {
        if (!alive || m_closed) return;
        // One listener serves all four event types of a row, and the event's class decides where
        // it goes.
        if (auto* selected = dynamic_cast<FriendsEvent*>(&e)) onFriendSelected(*selected);
        else if (auto* move = dynamic_cast<MoveContainerEvent*>(&e)) onMove(*move);
    });
    // The mark's alpha is its state: 1 is ticked, 0 is not, and onSelectAll() reads it back.
    m_helper->setAlpha("selectAllBtn", 1);
    fillFriends();
}

void FriendsSelectorScreen::clearList() {
    for (auto& row : m_friendsSlots) row->dispose();
    m_friendsSlots.clear();
    // Holds raw pointers into m_friendsSlots, so the two have to be emptied together.
    m_currentDisplayedFriends.clear();
    m_virtual.reset();
}

void FriendsSelectorScreen::fillFriends() {
    if (!m_area) return;
    if (m_list) {
        // Back to the top before the rows go, as a shorter result may not reach the old scroll
        // position.
        if (m_scrollbar) m_scrollbar->setScroll(0);
        m_area->removeChildren(0, -1, true);
        clearList();
        if (m_scrollbar) m_scrollbar->disconnect();
    }
    if (!m_list) m_list = std::make_unique<ScrollableComponent>(m_area);

    const std::string needle = lower(m_textSearched);
    const int32_t kind = m_mode == MODE_SEND_BOOSTERS ? FriendsSlot::MODE_BOOSTERS : FriendsSlot::MODE_NORMAL;
    auto alive = m_lifetime.token();
    std::vector<FriendVO> row;
    for (size_t i = 0; i < m_friends.size(); ++i) {
        if (needle.empty() || lower(m_friends[i].name).find(needle) != std::string::npos) row.push_back(m_friends[i]);
        // A row closes at two matches or at the last friend: five friends without a search close
        // rows at i = 1, 3 and 4, holding 2, 2 and 1.
        if (row.size() < 2 && i + 1 < m_friends.size()) continue;
        auto slot = std::make_unique<FriendsSlot>(kind, std::move(row), [this, alive] {
            if (alive) updateScrollMessages();
        }, m_friendsSelected);
        // Gives the moved-from vector a known empty state before it is filled again.
        row.clear();
        const double k = static_cast<double>(m_friendsSlots.size());
        // One gap above the first row, then one between rows: with a height of 100 and a gap of
        // 10, they would start at 10, 120 and 230.
        slot->setPosition(0, MESSAGES_SPACING + (FriendsSlot::HEIGHT + MESSAGES_SPACING) * k);
        for (const auto* type : {&FriendsEvent::FRIEND_SELECTED, &MoveContainerEvent::MOUSE_DOWN,
                                 &MoveContainerEvent::MOUSE_MOVE, &MoveContainerEvent::MOUSE_UP}) {
            slot->addEventListener(*type, m_rowListener);
        }
        m_friendsSlots.push_back(std::move(slot));
    }
    const double rows = static_cast<double>(m_friendsSlots.size());
    // The height of the whole list, by which onMove() divides; an empty list gets a small height
    // instead of zero.
    m_rectSize = {FriendsSlot::WIDTH, rows > 0 ? (FriendsSlot::HEIGHT + MESSAGES_SPACING) * rows : 4};

    if (m_friendsSlots.size() > LIMIT_FRIENDS_TO_DISPLAY_AT_SAME_TIME) {
        if (m_loadingText) m_loadingText->setVisible(false);
        m_virtual = std::make_shared<platform::Container>();
        // Spans the whole list, so the content has its full height although only the rows near the
        // window are built.
        auto extent = std::make_shared<platform::Quad>(m_rectSize.x, m_rectSize.y);
        extent->setAlpha(0.01);
        m_virtual->addChild(extent);
        m_area->addChild(m_virtual);
        // Rows of a long list are not ticked by themselves, so the mark must not claim it.
        m_helper->setAlpha("selectAllBtn", 0);
    } else {
        for (auto& slot : m_friendsSlots) {
            slot->init();
            m_area->addChild(slot->getSprite());
            // Everyone is ticked on the first fill only; a later search leaves the player's choice
            // as it was.
            if (m_firstTime) slot->selectAllFriends(true);
        }
    }
    // Builds the rows in view and starts their photos before the list is drawn.
    onScrollStopped();
    m_list->render();
    if (m_list->image()) m_list->image()->setVisible(true);
    if (auto bar = std::dynamic_pointer_cast<platform::Container>(m_helper->get("scrollBar"))) {
        // Made anew on each fill, because the content's height has changed. The list itself is
        // reused across fills, so the raw pointer captured below stays right.
        m_scrollbar = std::make_unique<Scrollbar>(bar, m_area, false,
                                                  Scrollbar::RowSize{m_window->width(), m_window->height()});
        ScrollableComponent* list = m_list.get();
        m_scrollbar->setOnUpdate([list](double value) { list->setVScroll(value); });
    }
    m_firstTime = false;
}

double FriendsSelectorScreen::scrollOffset() const {
    // How far the list has moved from its resting place: at rest on 166 and now at 66, the result
    // is -100.
    return m_list && m_list->display() ? m_list->display()->y() - m_list->position().y : 0;
}

double FriendsSelectorScreen::windowHeight() const { return m_window ? m_window->height() : 0; }

void FriendsSelectorScreen::onScrollStopped() {
    if (!m_list || m_closed) return;
    const double offset = scrollOffset();
    const double window = windowHeight();
    if (m_virtual) refreshInstances(offset, window);
    // Counts the photos still awaited; updateScrollMessages() takes one off for each cell that
    // reports.
    m_totalFriends = 0;
    // Cells that report at once (a photo shown already, none to load) would each draw the list again; one drawing
    // once the rows are done shows the same.
    m_refreshing = true;
    m_renderWanted = false;
    for (auto& row : m_friendsSlots) {
        // Cells may report inside managePhoto(), before their row is counted: with two such cells
        // the count goes from 0 to -2 and back to 0.
        if (row->managePhoto(offset, window)) m_totalFriends += static_cast<int32_t>(row->slots().size());
    }
    m_refreshing = false;
    // The rows built just now show at once, not at the next touch.
    if (m_virtual || m_renderWanted) refreshRender();
}

void FriendsSelectorScreen::refreshInstances(double offset, double window) {
    if (m_loadingText) m_loadingText->setVisible(false);
    // Rows of the last position give up their photos and parts first, so the built rows stay
    // limited to those in view.
    for (FriendsSlot* row : m_currentDisplayedFriends) {
        row->unloadPhoto();
        auto sprite = row->getSprite();
        if (sprite && sprite->parent() == m_virtual.get()) row->unloadUI();
    }
    m_currentDisplayedFriends.clear();
    for (auto& row : m_friendsSlots) {
        if (!row->manageInstance(offset, window)) continue;
        row->init();
        m_virtual->addChild(row->getSprite());
        m_currentDisplayedFriends.push_back(row.get());
    }
}

void FriendsSelectorScreen::updateScrollMessages() {
    if (m_closed) return;
    --m_totalFriends;
    // Draws at the last photo but one and again at the last: from five awaited, reports leave 4, 3
    // and 2 without drawing, then 1 and 0 with it.
    if (m_totalFriends > 1) return;
    if (m_refreshing) m_renderWanted = true;
    else refreshRender();
}

void FriendsSelectorScreen::refreshRender() {
    if (m_list && !m_closed) m_list->render();
}

// ---- selection and dragging ----

void FriendsSelectorScreen::onFriendSelected(const FriendsEvent& e) {
    auto& selection = *m_friendsSelected;
    const auto it = std::find(selection.begin(), selection.end(), e.params().id);
    // Cells report even an unchanged tick, so duplicates are filtered here. New ids go to the end,
    // which keeps the ticking order that result() cuts by.
    if (e.params().ticked && it == selection.end()) selection.push_back(e.params().id);
    else if (!e.params().ticked && it != selection.end()) selection.erase(it);
}

void FriendsSelectorScreen::onMove(const MoveContainerEvent& e) {
    if (e.type() == MoveContainerEvent::MOUSE_DOWN) {
        m_posPressed = e.params().point;
        m_isMovedContainer = false;
        m_scrollInitial = m_scrollbar ? m_scrollbar->scroll() : 0;
    } else if (e.type() == MoveContainerEvent::MOUSE_MOVE) {
        if (!m_posPressed) return;
        const double d = m_posPressed->y - e.params().point.y;
        // Small movements still count as a tap. Once past the threshold, the gesture stays a drag,
        // even if the finger comes back.
        if (std::fabs(d) <= DRAG_THRESHOLD) return;
        // Scroll is a share of the whole list, reckoned from where the press began: 50 units up in
        // a list 1000 high adds 0.05.
        if (m_scrollbar && m_rectSize.y > 0) m_scrollbar->setScroll(m_scrollInitial + d / m_rectSize.y);
        m_isMovedContainer = true;
    } else if (e.type() == MoveContainerEvent::MOUSE_UP) {
        const bool moved = m_isMovedContainer;
        m_posPressed.reset();
        m_isMovedContainer = false;
        if (!moved) {
            // A tap: the cell does not tick itself, so each row is offered the friend.
            for (auto& row : m_friendsSlots) row->selectItem(e.params().friendVO);
            refreshRender();
        } else {
            // A drag has ended. The event comes back through the controller to onScrollStopped(),
            // which builds rows and loads photos for the new position.
            ScrollEvent stopped(ScrollEvent::SCROLL_STOPPED);
            BasicController::getInstance().dispatchEvent(stopped);
        }
    }
}

void FriendsSelectorScreen::onSelectAll() {
    if (!m_helper || m_closeTouch) return;
    auto mark = m_helper->get("selectAllBtn");
    const bool shown = mark && mark->alpha() >= 1;
    m_helper->setAlpha("selectAllBtn", shown ? 0 : 1);
    // Reaches the rows of the current search, including those of a long list that are not built
    // yet.
    for (auto& row : m_friendsSlots) row->selectAllFriends(!shown);
    refreshRender();
}

void FriendsSelectorScreen::onTextFieldEnter() {
    if (!m_search || m_closeTouch) return;
    m_textSearched = m_search->text();
    // The new result is not ticked as a whole, so the mark goes off. Single ticks survive in
    // m_friendsSelected, from which the new cells read them.
    m_helper->setAlpha("selectAllBtn", 0);
    fillFriends();
}

// ---- the result ----

Ids FriendsSelectorScreen::result(int32_t mode, const Ids& selection) {
    Ids out;
    if (mode == MODE_SEND_BOOSTERS) {
        // The game server's form of a friend id.
        for (const auto& id : selection) out.push_back("fb" + id);
        return out;
    }
    // Keeps the friends ticked first; the minimum stops the range at the end of a shorter
    // selection.
    out.assign(selection.begin(), selection.begin() + static_cast<std::ptrdiff_t>(std::min(selection.size(), RESULT_CUT)));
    return out;
}

void FriendsSelectorScreen::onSendBtn() {
    if (m_closeTouch) return;
    // Whichever of sending, closing and inviting comes first sets this flag, and the others then
    // do nothing.
    m_closeTouch = true;
    finish(result(m_mode, *m_friendsSelected));
}

void FriendsSelectorScreen::onCloseBtn() {
    if (m_closeTouch) return;
    m_closeTouch = true;
    finish({});
}

void FriendsSelectorScreen::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(false);
    // The back key counts as the cross: an empty answer, then the fade.
    if (fromBackKey) onCloseBtn();
}

void FriendsSelectorScreen::onInviteBtn() {
    if (m_invitePopUpRequested || m_closeTouch) return;
    // Holds off further taps while the friends are being fetched; it is cleared before the request
    // goes out.
    m_invitePopUpRequested = true;
    auto alive = m_lifetime.token();
    auto social = PlatformFacade::of(Zarrow::i().playerIO());
    social->getFriends([this, alive, social](const std::vector<FriendVO>& friends) {
        if (!alive || m_closed) return;
        m_invitePopUpRequested = false;
        if (m_closeTouch) return;
        Ids suggested;
        for (const auto& f : friends) suggested.push_back(f.id);
        const Locale& locale = Locale::i();
        social->performRequest(locale.getString("invite.friends.title", "Invite Friends!!!"),
                               locale.getString("invite.friends.title", "Invite Friends!!!"), Constants::GAME_URL(),
                               locale.getString("invite.playing.with.friends", "Invite Friends And Win Cool Boosters"),
                               std::nullopt, suggested, Ids{"app_non_users"},
                               [this, alive](const std::optional<Ids>&) {
                                   if (!alive || m_closeTouch) return;
                                   // The request's answer is not looked at: either way the picker
                                   // closes with an empty list.
                                   m_closeTouch = true;
                                   finish({});
                               });
    });
}

void FriendsSelectorScreen::finish(const Ids& ids) {
    // One answer per picker, before it fades.
    auto callback = std::move(m_callback);
    m_callback = nullptr;
    // The picker still counts as displaying here, so a display() call from inside the callback is
    // ignored.
    if (callback) callback(ids);
    fadeOut();
}

void FriendsSelectorScreen::fadeOut() {
    if (m_closed) return;
    // Closed before there was anything to fade.
    if (!m_layout) {
        teardown();
        return;
    }
    auto alive = m_lifetime.token();
    platform::Scheduler::i().tween(m_layout, FADE_OUT)->fadeTo(0).onComplete([this, alive] {
        if (alive) teardown();
    });
}

void FriendsSelectorScreen::teardown() {
    if (m_closed) return;
    // Set first, so callbacks that arrive during the steps below find the picker closed.
    m_closed = true;
    // Without a layout, the friends never came or the build failed, so the loading display may
    // still be up.
    if (!m_layout) IntermediateLoading::hide();
    BasicController::getInstance().removeEventListener(ScrollEvent::SCROLL_STOPPED, m_stoppedListener);
    BasicController::getInstance().removeEventListener(ScrollEvent::SCROLL_MOVED, m_movedListener);
    PackLayout::stopFollowing(m_rotation);
    clearList();
    auto& s = shared();
    MessagePopup::dismissQuietly(s.disconnect);
    s.disconnect.reset();
    if (m_scrollbar) m_scrollbar->disconnect();
    if (m_list) m_list->dispose();
    if (m_blocker) m_blocker->removeFromParent(true);
    if (m_layout) {
        m_layout->removeFromParent();
        m_layout->dispose();
    }
    if (m_helper) m_helper->dispose();
    m_callback = nullptr;
    disposeQueue();
    // Calls the base directly; the override here is meant for closing from outside.
    JITScreen::destroyScreen(false);
    // From here on display() accepts a new request.
    s.displaying = false;
    // The last reference may be this one: the picker goes once its call stack has unwound.
    auto self = std::move(s.open);
    s.open.reset();
    if (self) Time::i().deferredProcesses().addProcess(0, [self] {});
}

} // namespace zarrow
