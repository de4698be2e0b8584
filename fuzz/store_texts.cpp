// What a device store hands the game: purchase records, restore information and product information. The first
// byte picks the road; a text that is not such a record is refused with its fault, and nothing is ever granted
// without the payment vault (none is reachable here).
#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"
#include "logic/StoreItem.h"
#include "logic/concrete/mobile/MobileGetPriceHelper.h"
#include "logic/concrete/mobile/MobilePIOPayments.h"
#include "platform/core/ResetRegistry.h"
#include "platform/native/StoreScripted.h"

#include <cstdlib>
#include <string>

namespace {

// A facade that must never be asked to grant.
class NoGrants : public zarrow::LogicFacade {
public:
    void updateItem(const std::string&, Callback) override { std::abort(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    if (size == 0) return 0;
    const int road = data[0] % 4;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (road) {
    case 0: {
        std::string fault;
        const auto record = MobilePIOPayments::readPurchase(text, fault);
        if (!record && fault.empty()) std::abort();
        if (record && record->orderId.empty()) std::abort();
        break;
    }
    case 1: {
        std::vector<std::string> faults;
        MobilePIOPayments::readRestore(text, faults);
        break;
    }
    case 2: {
        for (bool android : {true, false})
            if (const auto price = MobileGetPriceHelper::priceOf(text, "itemlives", android)) {
                const std::string clean = MobileGetPriceHelper::cleanPrice(*price);
                if (clean.find_first_not_of(MobileGetPriceHelper::s_validPriceChars) != std::string::npos) std::abort();
            }
        break;
    }
    default: {
        // The whole road of a store event: the payments hear it as a purchase and as restore information.
        LogicServices::i().setPlayerIO(std::make_shared<NoGrants>());
        auto owned = std::make_unique<platform::StoreScripted>("");
        platform::StoreScripted* store = owned.get();
        platform::StoreExtension::install(std::move(owned));
        {
            MobilePIOPayments payments;
            payments.init(nullptr, nullptr, false, [](const std::string&) {}, nullptr);
            store->deliverPurchase(text);
            store->deliverRestore(text);
            store->poll();
            payments.destroy();
        }
        platform::ResetRegistry::resetAll();
        break;
    }
    }
    return 0;
}
