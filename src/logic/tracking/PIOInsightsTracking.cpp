#include "logic/tracking/PIOInsightsTracking.h"

#include "Zarrow.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"

#include <cctype>
#include <cmath>

namespace zarrow {

PIOInsightsTracking::Payment PIOInsightsTracking::payment(const std::string& currency, double price) {
    Payment p;
    for (unsigned char c : currency) p.currency += static_cast<char>(std::tolower(c));
    // 19.99 is 1998.9999… in floating point: the cents are rounded, not cut.
    p.cents = std::isfinite(price) ? std::llround(price * 100.0) : 0;
    return p;
}

std::optional<PIOInsightsTracking::Payment> PIOInsightsTracking::onPurchase(const std::string& itemId,
                                                                          const std::string& currency, double price) {
    auto* facade = dynamic_cast<OfflineLogicFacade*>(Zarrow::i().playerIO());
    if (!facade || !facade->onlineData().worker() || !facade->onlineData().worker()->connected()) return std::nullopt;
    // The backend client carries no player-insight service to hand it to: the report ends with its figures.
    return payment(currency, price);
}

} // namespace zarrow
