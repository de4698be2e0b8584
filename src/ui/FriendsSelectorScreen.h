#pragma once

#include "display/RotationManager.h"
#include "logic/FriendVO.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Point.h"
#include "platform/object/ObjectValue.h"
#include "ui/FriendSlot.h"
#include "ui/JITScreen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow::platform {
class Container;
class DisplayObject;
class Quad;
class TextField;
class TextInput;
} // namespace zarrow::platform

namespace zarrow {

class DualScreenHelper;
class FriendsEvent;
class FriendsSlot;
class MessagePopup;
class MoveContainerEvent;
class ScreenBlocker;
class ScrollableComponent;
class Scrollbar;

// The friend picker over the map: the player's social friends two to a row, ticked by a tap, found by name, all
// ticked at once, and the chosen ids handed to the opener through one callback. It needs the game server and a
// social log-in, else a Retry/Cancel notice. One at a time: it is showing from its request until it has closed.
class FriendsSelectorScreen : public JITScreen, public std::enable_shared_from_this<FriendsSelectorScreen> {
public:
    static inline const std::string NAME = "InviteFriendsScreen";
    static constexpr int32_t MODE_INVITE_FRIENDS = 0;
    static constexpr int32_t MODE_ASK_FOR_KEYS = 1;
    static constexpr int32_t MODE_SEND_LIFES = 2;
    static constexpr int32_t MODE_SEND_BOOSTERS = 3;
    // Rows, not friends: a longer list builds only the rows in view.
    static constexpr size_t LIMIT_FRIENDS_TO_DISPLAY_AT_SAME_TIME = 100;
    static constexpr double MESSAGES_SPACING = -4;
    // The most recipients one social request takes.
    static constexpr size_t RESULT_CUT = 50;
    // A press moved no further than this is a tap.
    static constexpr double DRAG_THRESHOLD = 5;
    static constexpr double FADE_IN = 0.3;
    static constexpr double FADE_OUT = 0.2;
    using Ids = std::vector<std::string>;
    using Callback = std::function<void(const Ids&)>;

    // ingame is taken and not used: the picker always shows on the map layer.
    static void display(bool ingame, Callback onDone, int32_t mode, std::optional<Ids> excluded = std::nullopt,
                        std::optional<Ids> included = std::nullopt,
                        std::optional<platform::ObjectValue> friendsData = std::nullopt);
    static bool isDisplaying();
    static FriendsSelectorScreen* current();
    // The notice shown when the picker could not open, while it is up.
    static std::shared_ptr<MessagePopup> disconnectPopup();

    FriendsSelectorScreen(Callback onDone, int32_t mode, std::optional<Ids> excluded, std::optional<Ids> included,
                          std::optional<platform::ObjectValue> friendsData);
    ~FriendsSelectorScreen() override;

    void destroyScreen(bool fromBackKey) override;
    // What the buttons do.
    void onSendBtn();
    void onCloseBtn();
    void onInviteBtn();
    void onSelectAll();
    // Takes the search field's text and builds the list again.
    void onTextFieldEnter();

    int32_t mode() const { return m_mode; }
    const std::optional<Ids>& include() const { return m_includeFriends; }
    const std::vector<FriendVO>& friends() const { return m_friends; }
    const Ids& selection() const { return *m_friendsSelected; }
    const std::vector<std::unique_ptr<FriendsSlot>>& rows() const { return m_friendsSlots; }
    // Whether rows are built only in view.
    bool virtualised() const { return m_virtual != nullptr; }
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    DualScreenHelper* helper() const { return m_helper.get(); }
    const std::shared_ptr<platform::TextInput>& searchField() const { return m_search; }
    Scrollbar* scrollbar() const { return m_scrollbar.get(); }
    const std::shared_ptr<platform::TextField>& loadingText() const { return m_loadingText; }
    // Whole list size: width, height.
    const platform::Point& rectSize() const { return m_rectSize; }
    // The send result of the mode for a selection.
    static Ids result(int32_t mode, const Ids& selection);

protected:
    void onAssetsLoaded() override;

private:
    static void openScreen();
    static void showDisconnectPopup();
    void onFriends(const std::vector<FriendVO>& friends);
    void build();
    void setTexts();
    void prepareList();
    void fillFriends();
    void onScrollStopped();
    void refreshInstances(double offset, double window);
    void updateScrollMessages();
    void refreshRender();
    void onFriendSelected(const FriendsEvent& e);
    void onMove(const MoveContainerEvent& e);
    void finish(const Ids& ids);
    void fadeOut();
    void teardown();
    void clearList();
    double scrollOffset() const;
    double windowHeight() const;

    Callback m_callback;
    int32_t m_mode;
    std::optional<Ids> m_excludedFriends, m_includeFriends;
    std::optional<platform::ObjectValue> m_friendsData;

    std::vector<FriendVO> m_friends;
    FriendSlot::Selection m_friendsSelected = std::make_shared<Ids>();
    std::vector<std::unique_ptr<FriendsSlot>> m_friendsSlots;
    std::vector<FriendsSlot*> m_currentDisplayedFriends;
    std::string m_textSearched;
    bool m_firstTime = true;
    platform::Point m_rectSize;
    int32_t m_totalFriends = 0;
    // A view refresh under way, and whether a photo report asked for the list to be drawn meanwhile.
    bool m_refreshing = false;
    bool m_renderWanted = false;
    std::optional<platform::Point> m_posPressed;
    double m_scrollInitial = 0;
    bool m_isMovedContainer = false;
    bool m_closeTouch = false;
    bool m_invitePopUpRequested = false;
    bool m_closed = false;

    std::shared_ptr<platform::Container> m_layout;
    std::unique_ptr<DualScreenHelper> m_helper;
    std::shared_ptr<ScreenBlocker> m_blocker;
    std::shared_ptr<platform::TextInput> m_search;
    std::shared_ptr<platform::Quad> m_window;
    std::shared_ptr<platform::TextField> m_loadingText;
    std::shared_ptr<platform::Container> m_area;
    std::shared_ptr<platform::Container> m_virtual;
    std::unique_ptr<ScrollableComponent> m_list;
    std::unique_ptr<Scrollbar> m_scrollbar;
    RotationManager::Listener m_rotation;
    platform::EventListener m_stoppedListener, m_movedListener, m_rowListener, m_closeListener, m_sendListener,
        m_inviteListener, m_searchListener, m_selectAllListener, m_changeListener, m_enterListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
