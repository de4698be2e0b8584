#pragma once

#include "platform/core/Lifetime.h"
#include "ui/Map/ButtonBinding.h"

#include <cstddef>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class DisplayObject;
class TextField;
} // namespace zarrow::platform

namespace zarrow {

class CreditsScreen;
class MapScreen;
class MessagePopup;

// The rest of the map HUD: the inbox with its unread badge, the profile widget (achievements and their count,
// sync, game services, photo), the invitation, the credits and the Books! button back to the book selection. The
// map screen holds one message popup at a time through it: the sync flow's or a store message.
class MapHudButtons {
public:
    static constexpr double UNREAD_POLL = 5;
    static constexpr double PHOTO_RETRY = 1;
    static constexpr double GAME_SERVICES_GAP = 1;

    MapHudButtons(MapScreen& screen, platform::Container& hud);
    ~MapHudButtons();
    MapHudButtons(const MapHudButtons&) = delete;
    MapHudButtons& operator=(const MapHudButtons&) = delete;

    void bindCredits(const std::shared_ptr<platform::DisplayObject>& button);
    void bindBooks(const std::shared_ptr<platform::DisplayObject>& button);
    void bindInvite(const std::shared_ptr<platform::DisplayObject>& button);
    // The inbox and its badge; starts the unread poll.
    void buildInbox();
    void buildProfile();
    void askPhoto();

    void updateNumberNewAchivements();
    void enableSyncBtn(bool visible);
    void showMailInbox();
    void displayButtonInvite(size_t friends);
    bool creditsDisplaying() const;

    // Replaces the held popup with a notice of that text.
    void showHeldPopup(const std::string& key, const std::string& defaultText);
    void dispose();

    const std::shared_ptr<platform::DisplayObject>& profile() const { return m_profile; }
    const std::shared_ptr<platform::DisplayObject>& inboxContainer() const { return m_inbox; }
    const std::shared_ptr<platform::DisplayObject>& mailBtn() const { return m_mailBtn; }
    const std::shared_ptr<platform::DisplayObject>& messagesCounter() const { return m_messagesCounter; }
    const std::shared_ptr<platform::TextField>& mailCount() const { return m_mailCount; }
    const std::shared_ptr<platform::DisplayObject>& achievementBtn() const { return m_achievementBtn; }
    const std::shared_ptr<platform::TextField>& achievementsCount() const { return m_achievementsCount; }
    const std::shared_ptr<platform::DisplayObject>& syncBtn() const { return m_syncBtn; }
    const std::shared_ptr<platform::DisplayObject>& gameServicesBtn() const { return m_gameServicesBtn; }
    const std::shared_ptr<platform::DisplayObject>& photoHolder() const { return m_photoHolder; }
    const std::shared_ptr<MessagePopup>& messagePopUp() const { return m_messagePopUp; }
    const std::shared_ptr<CreditsScreen>& creditsScreen() const { return m_creditsScreen; }
    bool invitePopUpRequested() const { return m_invitePopUpRequested; }

private:
    void updateUnreadMessagesCount();
    void onMessageCountObtained(int32_t count);
    void onPhotoLoaded();
    void onSyncBtn();
    void onSyncRequest();
    void onSyncCompleted();
    void showNoInternetWarning();
    void onGameServices();
    void onInvite();
    void onCredits();
    void openProfile();
    std::shared_ptr<MessagePopup> replacePopup();

    MapScreen& m_screen;
    platform::Container& m_hud;
    std::shared_ptr<platform::DisplayObject> m_inbox, m_mailBtn, m_messagesCounter, m_profile, m_achievementBtn,
        m_syncBtn, m_gameServicesBtn, m_photoBtn, m_photoHolder, m_inviteBtn;
    std::shared_ptr<platform::TextField> m_mailCount, m_achievementsCount;
    std::shared_ptr<MessagePopup> m_messagePopUp;
    std::shared_ptr<CreditsScreen> m_creditsScreen;
    double m_lastExternalServicesQuery = 0;
    bool m_invitePopUpRequested = false;
    bool m_disposed = false;
    ButtonBinding m_creditsTap, m_booksTap, m_inviteTap, m_mailTap, m_achievementTap, m_syncTap, m_gameServicesTap,
        m_photoTap;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
