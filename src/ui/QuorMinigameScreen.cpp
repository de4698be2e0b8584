#include "ui/QuorMinigameScreen.h"

#include "Zarrow.h"
#include "logic/LogicFacade.h"

namespace zarrow {

void QuorMinigameScreen::loadAndDisplay(bool, bool) {
    open();
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    std::weak_ptr<BareScreen> weak = shared_from_this();
    facade->getQuorCouponCodes(Zarrow::i().book(), [weak](const platform::ObjectValue& reply) {
        auto self = std::static_pointer_cast<QuorMinigameScreen>(weak.lock());
        if (!self || self->isDisposed()) return;
        if (self->m_onCoupons) self->m_onCoupons(reply);
    });
}

} // namespace zarrow
