#pragma once

#include "platform/object/ObjectValue.h"
#include "ui/BareScreen.h"

#include <functional>

namespace zarrow {

// The lever minigame. Once shown it asks the game server for the book's coupons and hands the reply to its
// opener as soon as it arrives.
class QuorMinigameScreen : public BareScreen {
public:
    static inline const std::string NAME = "QuorMinigameScreen";
    using CouponsCallback = std::function<void(const platform::ObjectValue&)>;

    explicit QuorMinigameScreen(CouponsCallback onCoupons) : BareScreen(NAME), m_onCoupons(std::move(onCoupons)) {}
    void loadAndDisplay(bool showLoading = true, bool hideLoadingOnComplete = true);
    static QuorMinigameScreen* current() { return static_cast<QuorMinigameScreen*>(displaying(NAME)); }

private:
    CouponsCallback m_onCoupons;
};

} // namespace zarrow
