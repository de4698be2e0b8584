#pragma once

#include <functional>
#include <string>

namespace zarrow {

class StoreItem;

// The platform store's purchase, as the logic facade hands it out.
class PIOPayments {
public:
    virtual ~PIOPayments() = default;
    // Runs the purchase; onComplete after success, onError (when given) after a failure.
    virtual void buyItem(const StoreItem& item, std::function<void()> onComplete, std::function<void()> onError = nullptr,
                         bool acknowledgeSuccess = false) = 0;
    // The map is shown anew (a new game starts there).
    virtual void onGameRestarted() {}
    // Calls back once with the item's display price; a later request drops an earlier pending one.
    virtual void getItemPriceStr(const StoreItem& item, std::function<void(const std::string&)> callback) = 0;
};

} // namespace zarrow
