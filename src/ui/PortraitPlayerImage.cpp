/*
 * Keeps one static state behind static methods. getImage() answers at once when the photo is held
 * or the player is not connected; otherwise it asks the facade for the player and then runs an
 * image loader on the picture address it got. me() and meImage() read what those two steps stored.
 */
#include "ui/PortraitPlayerImage.h"

#include "FacebookImageLoader.h"
#include "Zarrow.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/Texture.h"

namespace zarrow {

namespace {
struct State {
    std::optional<FriendVO> me;
    std::optional<PortraitPlayerImage::Photo> photo;
    std::function<void()> pending;
    std::unique_ptr<FacebookImageLoader> loader;
    bool asking = false;
};
State& state() {
    static State s;
    return s;
}
const bool registered = platform::ResetRegistry::add("PortraitPlayerImage", [] { state() = State{}; });

void callPending() {
    // The callback leaves the state before it runs, so it may call getImage() again without its
    // new callback being wiped.
    auto fn = std::move(state().pending);
    state().pending = nullptr;
    if (fn) fn();
}
} // namespace

void PortraitPlayerImage::getImage(std::function<void()> callback) {
    State& s = state();
    s.pending = std::move(callback);
    auto facade = PlatformFacade::of(Zarrow::i().playerIO());
    if (!facade->ConnectedToSocialPlatform()) {
        // The callback still runs here, so callers must be ready for an empty meImage().
        s.photo.reset();
        callPending();
        return;
    }
    if (s.photo) {
        callPending();
        return;
    }
    // One request at a time; a second call only replaces the callback.
    if (s.asking) return;
    s.asking = true;
    facade->getMe(false, [](const FriendVO& me) {
        State& st = state();
        st.me = me;
        st.loader = std::make_unique<FacebookImageLoader>(me.pictureUrl, [](const FacebookImageLoaderEvent& e) {
            State& now = state();
            // Cleared before the content check, so a load that brought no picture does not block
            // the next request.
            now.asking = false;
            if (!e.target().rawContent) return;
            now.photo = Photo{e.target().rawContent, platform::Texture::fromBitmap(*e.target().rawContent)};
            callPending();
        });
        st.loader->load();
    });
}

const std::optional<FriendVO>& PortraitPlayerImage::me() { return state().me; }
const std::optional<PortraitPlayerImage::Photo>& PortraitPlayerImage::meImage() { return state().photo; }

void PortraitPlayerImage::disposeCallback() {
    State& s = state();
    s.photo.reset();
    s.pending = nullptr;
    if (auto loader = std::move(s.loader)) loader->dispose();
    s.asking = false;
}

} // namespace zarrow
