#pragma once

#include "logic/tracking/HasOffersTracking.h"
#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zarrow {

class AchivementType;
class LevelVO;

// The one place the game reports what happens to it: each operation builds its event's payload and queues it at
// the analytics client, or reports an action to install attribution, or both. Nothing is kept, counted or retried
// here. The slot lets a test put a listener in its place.
class ZarrowTracker {
public:
    virtual ~ZarrowTracker() = default;

    static ZarrowTracker& instance();
    static std::unique_ptr<ZarrowTracker> install(std::unique_ptr<ZarrowTracker> tracker);

    // The platform text every event carries.
    static std::string getTrackingPlatform();

    virtual void init();
    virtual void onInstall();
    virtual void onUpdate();
    virtual void onOpen();
    // A completed purchase: the store item, its price in currency units and the store's purchase record.
    virtual void onPurchase(const std::string& itemId, const std::string& platform, double price,
                            const platform::ObjectValue& transactionData, const std::string& currency = "USD");
    virtual void onWhaleOfferPurchased(const std::string& productID);
    virtual void onGameStarted();
    virtual void onNewPlayer(const std::optional<std::string>& gender);
    virtual void onClientDevice();
    virtual void onSocialConnect(const std::string& socialUserId, const std::string& socialName,
                                 const std::string& socialPlatform);
    virtual void onAchievement(const AchivementType& achievement);
    virtual void onMissionStarted(const LevelVO& level);
    // The level's absolute number, the seconds left of a time limit, the moves left of a moves limit, whether a
    // booster was used, the stars, the score and the moves made.
    virtual void onMissionCompleted(int32_t level, double timeRemaining, int32_t movesRemaining, bool boostSelected,
                                    int32_t starsAwarded, int32_t score, int32_t moves);
    virtual void onMissionFailed(int32_t level, double timeRemaining, int32_t movesRemaining, bool boostSelected,
                                 int32_t starsAwarded, int32_t score, int32_t moves);
    virtual void onMissionAbandoned(int32_t level, double timeRemaining, int32_t movesRemaining, bool boostSelected,
                                    int32_t starsAwarded, int32_t score, int32_t moves);
    virtual void onBoostSelected(const std::string& boosterName);
    virtual void onLifeRequested(double recipientCount);
    virtual void onOmbrastCompleted(double starsRequired, double boostsGained);
    virtual void onKeysRequested(double recipientCount);
    virtual void onLifesReceived(const std::string& senderId);
    virtual void onKeysReceived(const std::string& senderId);
    virtual void onPushNotification(const std::string& name, const std::string& action, const std::string& type,
                                    const std::string& location);

    const HasOffersTracking& hasOffers() const { return m_hasOffers; }

private:
    HasOffersTracking m_hasOffers;
};

} // namespace zarrow
