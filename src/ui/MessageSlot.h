#pragma once

#include "logic/FriendVO.h"
#include "logic/concrete/pio/messages/MessageVO.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow::platform {
class Bitmap;
class Container;
class Texture;
} // namespace zarrow::platform

namespace zarrow {

class DualScreenHelper;
class FacebookImageLoader;
class MessagePopup;

// One message of the player's box in the inbox: a friend's request (answered with Send) or gift (taken with Accept).
// The message has one state, shown by a view in each of the inbox's layout variants: answering in one view answers
// it in both. The sender is looked up once; Send waits for the lookup and sends only to a sender found among the
// player's friends.
class MessageSlot {
public:
    // friendDataDone: the lookup of the sender has ended (else a Send or Accept changed the look).
    using Report = std::function<void(bool friendDataDone)>;
    static inline const std::string SYMBOL = "messageSlot";
    static constexpr double BUSY_FONT_SIZE = 22;

    // Views: one per layout variant of the inbox.
    explicit MessageSlot(MessageVO message, int32_t views = 1);
    ~MessageSlot();
    MessageSlot(const MessageSlot&) = delete;
    MessageSlot& operator=(const MessageSlot&) = delete;

    void loadFriendData();
    void setPhotoLoadedCallback(Report report) { m_report = std::move(report); }
    std::shared_ptr<platform::Container> getSprite(int32_t view = 0) const;
    void dispose();

    // What the buttons do.
    void send();
    void accept();

    const MessageVO& message() const { return m_message; }
    const std::optional<FriendVO>& sender() const { return m_friend; }
    bool friendDataDone() const { return m_friendDataDone; }
    bool friendDataLoaded() const { return m_friendDataLoaded; }
    bool busy() const { return m_busy; }
    bool done() const { return m_done; }
    const std::shared_ptr<MessagePopup>& popup() const { return m_popup; }
    DualScreenHelper* helper(int32_t view = 0) const;

    // The first word of a name, cut to 7 characters and "..." when longer.
    static std::string shortName(const std::string& name);
    // The icon frame of a booster key; 1 for any other text.
    static int32_t boosterFrame(const std::string& key);

private:
    void build(int32_t views);
    void look();
    void each(const std::function<void(DualScreenHelper&)>& fn) const;
    void onFriend(const std::vector<FriendVO>& friends);
    void onPhoto(const platform::Bitmap& picture);
    void endLookup();
    void showPopup(const std::string& key, const std::string& fallback, bool buttons);
    void closePopup();
    void setButtonBusy(const std::string& button, const std::string& textPath, bool busy);
    void answer();
    void removeMessage();
    void doneLook();
    void report(bool friendDataDone);
    void acceptLife();
    void acceptPowerup();
    void acceptKey();
    void keyRefused(const std::string& key, const std::string& fallback);

    MessageVO m_message;
    std::vector<std::string> m_fields;
    std::vector<std::shared_ptr<platform::Container>> m_views;
    std::vector<std::unique_ptr<DualScreenHelper>> m_helpers;
    std::optional<FriendVO> m_friend;
    std::unique_ptr<FacebookImageLoader> m_photoLoader;
    std::shared_ptr<platform::Texture> m_photo;
    double m_photoWidth = 0;
    double m_photoHeight = 0;
    bool m_lookupStarted = false;
    bool m_friendDataDone = false;
    bool m_friendDataLoaded = false;
    bool m_busy = false;
    bool m_done = false;
    bool m_disposed = false;
    double m_acceptFontSize = 0;
    Report m_report;
    std::shared_ptr<MessagePopup> m_popup;
    platform::EventListener m_sendListener, m_acceptListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
