#pragma once

#include "platform/core/Lifetime.h"

#include <memory>
#include <string>
#include <vector>

namespace zarrow {

class MapScreen;
class MessagePopup;

// The one greeting on entering the map with a connection: the inbox after a notification, the coming-soon popup
// after the last level, the challenge's results or its pregame, else a shop offer or the stuck friends' picker,
// followed by the friends' faces.
class OnEnterMapScreenPopupHelper {
public:
    static constexpr double CHALLENGE_DELAY = 2;

    OnEnterMapScreenPopupHelper() = default;
    ~OnEnterMapScreenPopupHelper();
    OnEnterMapScreenPopupHelper(const OnEnterMapScreenPopupHelper&) = delete;
    OnEnterMapScreenPopupHelper& operator=(const OnEnterMapScreenPopupHelper&) = delete;

    void handleStartMapScreen(MapScreen& screen);
    void dispose();

    const std::shared_ptr<MessagePopup>& sendingHelpPopup() const { return m_sendingHelp; }

private:
    void askOffers(MapScreen& screen);
    void showFriendsProgress(MapScreen& screen);
    void onFriendsSelected(const std::vector<std::string>& ids);

    std::shared_ptr<MessagePopup> m_sendingHelp;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
