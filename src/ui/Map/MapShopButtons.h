#pragma once

#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "ui/Map/ButtonBinding.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class DisplayObject;
class TextField;
} // namespace zarrow::platform

namespace zarrow {

class MapScreen;
class PregameScreen;

// The HUD's shop button (shown once five levels lie behind the player), the limited-time offer with its art and
// countdown, and the weekly challenge with its art, in a column under the profile: shop, challenge, offer.
class MapShopButtons {
public:
    static constexpr double GAP = 5;
    static constexpr double FADE_TIME = 1;

    MapShopButtons(MapScreen& screen, platform::Container& hud);
    ~MapShopButtons();
    MapShopButtons(const MapShopButtons&) = delete;
    MapShopButtons& operator=(const MapShopButtons&) = delete;

    // Hides the offer and the challenge and loads the art of the running ones, the challenge first.
    void loadArt();
    // The column's top, right under the profile widget.
    void place(double x, double y);
    // The challenge level's pregame, by its absolute number.
    void openChallenge();
    void dispose();

    const std::shared_ptr<platform::DisplayObject>& shopBtn() const { return m_shopBtn; }
    const std::shared_ptr<platform::DisplayObject>& offerBtn() const { return m_shopSpecialOffer; }
    const std::shared_ptr<platform::DisplayObject>& challengeBtn() const { return m_challengeBtn; }
    const std::shared_ptr<PregameScreen>& pregameChallenge() const { return m_pregameChallenge; }
    const std::shared_ptr<platform::TextField>& countdown() const { return m_countdown; }

private:
    void openShop(const std::string& type);
    void onLoadedButtonChallenge(bool ok);
    void onLoadedButtonLimitedOffer(bool ok);
    void loadOffer();
    void onSecondEventTimeOffer();
    void fadeIn(const std::shared_ptr<platform::DisplayObject>& button);
    void layColumn();

    MapScreen& m_screen;
    std::shared_ptr<platform::DisplayObject> m_shopBtn, m_shopSpecialOffer, m_challengeBtn;
    std::shared_ptr<platform::TextField> m_countdown;
    std::shared_ptr<PregameScreen> m_pregameChallenge;
    double m_columnX = 0, m_columnY = 0;
    bool m_disposed = false;
    ButtonBinding m_shopTap, m_offerTap, m_challengeTap;
    platform::EventListener m_secondListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
