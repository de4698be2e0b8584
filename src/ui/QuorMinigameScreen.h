#pragma once

#include "platform/object/ObjectValue.h"
#include "ui/JITScreen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

class QuorMinigameView;

// The lever minigame over the map: it asks the game server for the book's coupons while its scene comes in, then
// spends one coupon for each lever the player pulls and shows the booster the server says was won. A pull with no
// coupon left, or the seventh lever, ends it. The server has no time-out of its own: an answer that does not come
// within SERVER_TIMEOUT ends the minigame with the connection notice.
class QuorMinigameScreen : public JITScreen, public std::enable_shared_from_this<QuorMinigameScreen> {
public:
    static inline const std::string NAME = "quorScreen";
    static constexpr double POLL_INTERVAL = 0.0416;
    static constexpr double FORCE_CLOSE_DELAY = 3;
    static constexpr double SERVER_TIMEOUT = 15;
    using CouponsCallback = std::function<void(const platform::ObjectValue&)>;

    // onClosed runs once the minigame has closed, whichever road ended it.
    explicit QuorMinigameScreen(CouponsCallback onCouponsObtained, std::function<void()> onClosed = nullptr);
    ~QuorMinigameScreen() override;

    // Keeps the screen alive until it has closed.
    void loadAndDisplay(bool showLoading = true, bool hideLoadingOnComplete = true) override;
    // A pull's animation has ended: spend a coupon, or end the game when none is left.
    void leverPulled(std::function<void()> onReenable);
    void forceClose();
    // The back key only takes the minigame off the stack; its scene goes on to its end.
    void destroyScreen(bool fromBackKey) override;

    QuorMinigameView* view() const { return m_view.get(); }
    bool couponsArrived() const { return m_couponsArrived; }
    bool viewShown() const { return m_viewShown; }
    const std::vector<std::string>& coupons() const { return m_coupons; }
    bool closed() const { return m_closed; }

    // The minigame from its opening until it has closed, or null.
    static QuorMinigameScreen* current();

protected:
    void onAssetsLoaded() override;

private:
    // Each server request gets a ticket; an answer counts only while its ticket is the pending one.
    uint32_t expectAnswer();
    bool takeAnswer(uint32_t ticket);
    void onServerSilent(uint32_t ticket);
    void onCoupons(const platform::ObjectValue& reply);
    void pollReady();
    void onPowerup(const std::string& boosterKey, std::function<void()> onReenable);
    void endWithStockRead();
    void closeView();
    void finish();

    CouponsCallback m_onCouponsObtained;
    std::function<void()> m_onClosed;
    std::unique_ptr<QuorMinigameView> m_view;
    std::vector<std::string> m_coupons;
    bool m_viewShown = false, m_couponsArrived = false, m_ending = false, m_closed = false;
    uint32_t m_ticket = 0;
    bool m_waiting = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
