#pragma once

#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"
#include "ui/Map/ButtonBinding.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class DisplayObject;
class TextField;
} // namespace zarrow::platform

namespace zarrow {

class FrameSprite;

// The HUD corner that counts stars toward a visit of the minigame host (07/30), shows the host's face with the
// shots once enough are collected while the player is online and on the social network, and opens the minigame.
class QuorShotsWidget {
public:
    static constexpr int32_t DOORS_CLOSED_FRAME = 1;
    static constexpr int32_t DOORS_OPENED_FRAME = 7;

    // onSocialLogin: what a successful social log-in through the connect button runs (the map's widget reset).
    QuorShotsWidget(platform::Container& hud, std::function<void()> onSocialLogin);
    ~QuorShotsWidget();
    QuorShotsWidget(const QuorShotsWidget&) = delete;
    QuorShotsWidget& operator=(const QuorShotsWidget&) = delete;

    void enableReset() { m_resetEnabled = true; }
    void reset(int32_t stars, int32_t totalStars, int32_t shots, int32_t lastStarsObtained = 0);
    void onStarArrived(int32_t announced = 1);
    void dispose();

    // The counter text: both numbers with a leading 0 when single-character, joined by "/".
    static std::string counterText(int32_t count, int32_t total);

    int32_t stars() const { return m_stars; }
    int32_t totalStars() const { return m_totalStars; }
    int32_t shots() const { return m_shots; }
    bool visitUnderway() const { return m_visit; }
    const std::shared_ptr<platform::DisplayObject>& face() const { return m_face; }
    const std::shared_ptr<FrameSprite>& counter() const { return m_counter; }
    const std::shared_ptr<FrameSprite>& doors() const { return m_doors; }
    const std::shared_ptr<platform::DisplayObject>& explanation() const { return m_explanation; }
    const std::shared_ptr<platform::DisplayObject>& counterHolder() const { return m_counterHolder; }
    const std::shared_ptr<platform::DisplayObject>& connectPanel() const { return m_connectPanel; }
    const std::shared_ptr<platform::DisplayObject>& connectBtn() const { return m_connectBtn; }
    std::string counterHolderText() const;
    std::string shotsText() const;

private:
    void resetQuorMessage();
    void displayQuorShoots();
    void openDoors();
    void doorStep();
    void prepareQuorShoots();
    void onTap();
    void onConnect();
    void onCoupons(const platform::ObjectValue& reply);
    void showConnectButton(bool show);
    static bool socialConnected();
    static bool facadeConnected();

    std::function<void()> m_onSocialLogin;
    int32_t m_stars = 0, m_totalStars = 0, m_shots = 0, m_lastStarsObtained = 0;
    bool m_resetEnabled = false, m_visit = false, m_connecting = false, m_disposed = false;
    int32_t m_doorsTarget = DOORS_OPENED_FRAME;
    std::shared_ptr<platform::DisplayObject> m_face, m_explanation, m_counterHolder, m_connectPanel, m_connectBtn,
        m_connectLabel;
    std::shared_ptr<platform::TextField> m_explanationText, m_counterText, m_connectText;
    std::shared_ptr<FrameSprite> m_doors, m_counter;
    ButtonBinding m_faceTap, m_counterTap, m_connectTap;
    platform::EventListener m_doorsComplete, m_counterComplete;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
