#pragma once

#include "display/RotationManager.h"
#include "logic/concrete/pio/messages/MessageVO.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "ui/JITScreen.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class Container;
} // namespace zarrow::platform

namespace zarrow {

class DualScreenHelper;
class MessagePopup;
class MessageSlot;
class MessagesGetter;
class ScrollableComponent;
class Scrollbar;

// The inbox: the player's friend messages over the map, one row per message, each answered or accepted in its row.
// It needs the game server (else a Retry/Cancel notice) and a social log-in (else a log-in prompt). One at a time:
// it is showing from its opening until it has closed, whichever road opened it.
class MessagesScreen : public JITScreen, public std::enable_shared_from_this<MessagesScreen> {
public:
    static inline const std::string NAME = "messages";
    static constexpr double FADE_SPEED = 4;
    static constexpr double MESSAGES_SPACING = 2;

    static void display();
    static bool isDisplaying();
    static MessagesScreen* current();
    // The notice shown when the inbox could not open, while it is up.
    static std::shared_ptr<MessagePopup> connectionPopup();

    MessagesScreen();
    ~MessagesScreen() override;

    void destroyScreen(bool fromBackKey) override;
    // The close button's and the back key's close: a fade-out, then the close.
    void requestClose();

    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    DualScreenHelper* helper() const { return m_helper.get(); }
    const std::vector<std::unique_ptr<MessageSlot>>& slots() const { return m_slots; }
    size_t friendLoading() const { return m_friendLoading; }
    bool closing() const { return m_closing; }
    bool closeAttached() const { return m_closeAttached; }

protected:
    void onAssetsLoaded() override;

private:
    static void open();
    static void showConnectionPopup();
    void fetch();
    void onMessages(const std::vector<MessageVO>& messages);
    void onReport(size_t index, bool friendDataDone);
    void loadNext();
    void renderLists();
    void fadeStep(bool in);
    void close();
    void logIn();
    void onRotated(bool landscape);

    std::shared_ptr<platform::Container> m_layout;
    std::unique_ptr<DualScreenHelper> m_helper;
    std::unique_ptr<MessagesGetter> m_getter;
    std::vector<std::unique_ptr<MessageSlot>> m_slots;
    std::array<std::unique_ptr<ScrollableComponent>, 2> m_lists;
    std::array<std::unique_ptr<Scrollbar>, 2> m_scrollbars;
    size_t m_friendLoading = 0;
    int32_t m_nestedReports = 0;
    bool m_closing = false;
    bool m_discarded = false;
    bool m_connecting = false;
    bool m_closed = false;
    bool m_fetched = false;
    bool m_closeAttached = false;
    RotationManager::Listener m_rotation;
    platform::EventListener m_closeListener, m_connectListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
