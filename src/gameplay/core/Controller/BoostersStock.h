#pragma once

#include <cstdint>
#include <map>

namespace zarrow {

class BoosterType;

// The app-wide count of each booster the player holds, as the screens last learnt it from the player's account
// and the running level lowered it since. Nothing persists it; the account does.
class BoostersStock {
public:
    static BoostersStock& getInstance();

    // Every booster at 0.
    void init();
    int32_t getStock(const BoosterType& type) const;
    void setStock(const BoosterType& type, int32_t count);
    void decrementStock(const BoosterType& type);

    // Back to all counts 0; for tests only.
    static void resetForTests() { getInstance().init(); }

    BoostersStock(const BoostersStock&) = delete;
    BoostersStock& operator=(const BoostersStock&) = delete;

private:
    BoostersStock() { init(); }

    // By the booster's constant.
    std::map<const BoosterType*, int32_t> m_stock;
};

} // namespace zarrow
