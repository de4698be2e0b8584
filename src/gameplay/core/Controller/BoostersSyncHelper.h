#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

namespace zarrow {

class PlayerPowerupsVO;

// Brings the booster stock of a running level back in line with the player's account after an item change, and
// reports a failed in-level purchase.
class BoostersSyncHelper {
public:
    static constexpr double REREAD_DELAY = 0.5;

    // Listens, or stops listening, for item updates the server pushes to this account.
    static void toggleListeningOtherDevices(bool on);
    static bool listening() { return s_listening; }
    // An item changed: the stocks are read again shortly.
    static void onBoosterPurchased();
    static void onBoosterPurchasedError();
    // Stores the account's counts and shows them; answers the stock records made.
    static ModelCommandList onPowerupsObtained(const PlayerPowerupsVO& stocks);

    // Forgets that it listens; for tests only.
    static void resetForTests();

private:
    static inline bool s_listening = false;
};

} // namespace zarrow
