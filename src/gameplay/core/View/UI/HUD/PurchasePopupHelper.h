#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

class BoosterType;

// The purchase popup's texts, price and picture for a booster.
class PurchasePopupHelper {
public:
    static std::string getBoosterName(const BoosterType& type);
    static std::string getAddText(const BoosterType& type);
    static std::string getDescription(const BoosterType& type);
    static int32_t getIcon(const BoosterType& type);
    static std::string getPriceText(const BoosterType& type);
    static std::string getAmountText(int32_t count);
};

} // namespace zarrow
