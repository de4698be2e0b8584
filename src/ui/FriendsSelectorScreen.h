#pragma once

#include "platform/object/ObjectValue.h"
#include "ui/BareScreen.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

// The friend picker. It needs the game server and a social log-in: without them it shows the no-connection
// notice, whose Retry reconnects and then opens the picker.
class FriendsSelectorScreen : public BareScreen {
public:
    static inline const std::string NAME = "FriendsSelectorScreen";
    static constexpr int32_t MODE_ASK_FOR_KEYS = 1;
    static constexpr int32_t MODE_SEND_BOOSTERS = 3;
    using Ids = std::vector<std::string>;
    using Callback = std::function<void(const Ids&)>;

    static void display(bool inGame, Callback callback, int32_t mode, std::optional<Ids> exclude = std::nullopt,
                        std::optional<Ids> include = std::nullopt,
                        std::optional<platform::ObjectValue> friendsData = std::nullopt);
    static bool isDisplaying() { return displaying(NAME) != nullptr; }
    static FriendsSelectorScreen* current() { return static_cast<FriendsSelectorScreen*>(displaying(NAME)); }

    FriendsSelectorScreen(Callback callback, int32_t mode, std::optional<Ids> include);
    int32_t mode() const { return m_mode; }
    const std::optional<Ids>& include() const { return m_include; }
    // The player's choice; the picker closes.
    void choose(const Ids& ids);

private:
    Callback m_callback;
    int32_t m_mode;
    std::optional<Ids> m_include;
};

} // namespace zarrow
