#include "ui/FriendsSelectorScreen.h"

#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "ui/NoConnectionPopup.h"

namespace zarrow {

FriendsSelectorScreen::FriendsSelectorScreen(Callback callback, int32_t mode, std::optional<Ids> include)
    : BareScreen(NAME), m_callback(std::move(callback)), m_mode(mode), m_include(std::move(include)) {}

void FriendsSelectorScreen::display(bool inGame, Callback callback, int32_t mode, std::optional<Ids> exclude,
                                    std::optional<Ids> include, std::optional<platform::ObjectValue> friendsData) {
    LogicFacade* facade = Zarrow::i().playerIO();
    auto social = facade ? PlatformFacade::of(facade) : nullptr;
    if (facade && facade->connected() && social && social->ConnectedToSocialPlatform()) {
        auto screen = std::make_shared<FriendsSelectorScreen>(std::move(callback), mode, std::move(include));
        screen->open();
        return;
    }
    NoConnectionPopup::show(
        [=] {
            if (LogicFacade* io = Zarrow::i().playerIO()) {
                io->performReconnection([=] { display(inGame, callback, mode, exclude, include, friendsData); },
                                        [] {});
            }
        },
        nullptr);
}

void FriendsSelectorScreen::choose(const Ids& ids) {
    auto callback = std::move(m_callback);
    close();
    if (callback) callback(ids);
}

} // namespace zarrow
