/*
 * Turns moments of the game into tracking reports. Install, update and open go to m_hasOffers, and
 * a purchase goes there and to two more trackers. The other reports build a value object, take its
 * parameters and hand them to TavuAnalytics, which holds them until its timer posts them. The
 * methods here do not check whether analytics run: newEvent ignores an event while the client is
 * not started, so TavuAnalytics::init has to succeed before these reports count.
 */
#include "services/ZarrowTracker.h"

#include "Constants.h"
#include "Platforms.h"
#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "logic/tracking/AchievementCompletedVO.h"
#include "logic/tracking/DeltaDNATracker.h"
#include "logic/tracking/DetailedGamePlayVO.h"
#include "logic/tracking/MissionCompletedVO.h"
#include "logic/tracking/MissionStartedVO.h"
#include "logic/tracking/OmbrastCompletedVO.h"
#include "logic/tracking/PIOInsightsTracking.h"
#include "logic/tracking/SimpleRetentionVO.h"
#include "logic/tracking/SocialVO.h"
#include "logic/tracking/TrackingValues.h"
#include "logic/tracking/TransactionIDGetter.h"
#include "logic/tracking/UIInteractionVO.h"
#include "logic/tracking/WhaleOfferVO.h"
#include "platform/core/ServiceSlot.h"
#include "services/TavuAnalytics.h"

namespace zarrow {

namespace {

// Works with value objects that offer eventParams and customParams. newEvent takes both by value,
// so the object may be a temporary that ends with the call. The final true attaches the current
// goal record.
template <class VO>
void queue(const std::string& name, const VO& vo) {
    TavuAnalytics::i().newEvent(name, vo.eventParams(), vo.customParams(), true);
}

// The three mission endings share this one path and differ in the event name alone, so a change to
// the parameters here reaches completed, failed and abandoned alike.
void queueMission(const std::string& name, int32_t level, double timeRemaining, int32_t movesRemaining,
                  bool boostSelected, int32_t starsAwarded, int32_t score, int32_t moves) {
    // The remaining time arrives as a double and passes through TrackingValues::whole before it
    // enters the value object.
    queue(name, MissionCompletedVO(level, TrackingValues::whole(timeRemaining), movesRemaining, boostSelected,
                                   starsAwarded, score, moves));
}

} // namespace

ZarrowTracker& ZarrowTracker::instance() { return platform::ServiceSlot<ZarrowTracker>::get(); }

std::unique_ptr<ZarrowTracker> ZarrowTracker::install(std::unique_ptr<ZarrowTracker> tracker) {
    return platform::ServiceSlot<ZarrowTracker>::install(std::move(tracker));
}

// Maps the build's platform to the name used in tracking. An Android build has two results,
// "KINDLE" or "Android", chosen at run time; a platform outside the three tested comes back
// unchanged.
std::string ZarrowTracker::getTrackingPlatform() {
    const std::string& build = Constants::PLATFORM;
    if (build == Platforms::IOS) return "IOS";
    if (build == Platforms::ANDROID) return Zarrow::i().isKindeVersion() ? "KINDLE" : "Android";
    if (build == Platforms::FACEBOOK) return "Facebook";
    return build;
}

// This call and the next three go to m_hasOffers alone and queue no analytics event.
void ZarrowTracker::init() { m_hasOffers.init(); }
void ZarrowTracker::onInstall() { m_hasOffers.onInstall(); }
void ZarrowTracker::onUpdate() { m_hasOffers.onUpdate(); }
void ZarrowTracker::onOpen() { m_hasOffers.onOpen(); }

void ZarrowTracker::onPurchase(const std::string& itemId, const std::string&, double price,
                               const platform::ObjectValue& transactionData, const std::string& currency) {
    // Each report stands on its own: one that cannot go out does not hold back the others.
    PIOInsightsTracking::onPurchase(itemId, currency, price);
    // The full transaction data goes to this tracker, while the next one gets just the id taken
    // from it.
    m_hasOffers.onPurchase(itemId, currency, price, transactionData);
    DeltaDNATracker::trackPurchase(itemId, currency, price, TransactionIDGetter::GetTransactionID(transactionData));
}

// Unlike the other events queued here, this one passes false for the goals, so its record has no
// goalCounts. It has no customParams either.
void ZarrowTracker::onWhaleOfferPurchased(const std::string& productID) {
    WhaleOfferVO vo;
    vo.setProductID(productID);
    TavuAnalytics::i().newEvent(WhaleOfferVO::WHALEOFFERPURCHASE, vo.eventParams(), std::nullopt, false);
}

void ZarrowTracker::onGameStarted() {
    // The value object supplies the event name as well as the parameters. With std::nullopt as
    // custom parameters, the record leaves out customParams instead of sending it empty.
    const SimpleRetentionVO vo(SimpleRetentionVO::GAME_STARTED);
    TavuAnalytics::i().newEvent(vo.eventName(), vo.eventParams(), std::nullopt, true);
}

// An absent gender is passed on as an empty optional, and the event is still queued.
void ZarrowTracker::onNewPlayer(const std::optional<std::string>& gender) {
    const SimpleRetentionVO vo(SimpleRetentionVO::NEW_PLAYER, gender);
    TavuAnalytics::i().newEvent(vo.eventName(), vo.eventParams(), std::nullopt, true);
}

void ZarrowTracker::onClientDevice() {
    const SimpleRetentionVO vo(SimpleRetentionVO::CLIENT_DEVICE);
    TavuAnalytics::i().newEvent(vo.eventName(), vo.eventParams(), std::nullopt, true);
}

void ZarrowTracker::onSocialConnect(const std::string& socialUserId, const std::string& socialName,
                                    const std::string& socialPlatform) {
    // The 0 stands where the request events pass their recipient count, as a connection has no
    // recipients.
    queue(SocialVO::SOCIAL_CONNECT, SocialVO(SocialVO::SOCIAL_CONNECT, 0, socialUserId, socialName, socialPlatform));
}

void ZarrowTracker::onAchievement(const AchivementType& achievement) {
    queue(AchievementCompletedVO::ACHIEVEMENT_COMPLETED, AchievementCompletedVO(achievement));
}

void ZarrowTracker::onMissionStarted(const LevelVO& level) {
    queue(MissionStartedVO::MISSION_STARTED, MissionStartedVO(level));
}

void ZarrowTracker::onMissionCompleted(int32_t level, double timeRemaining, int32_t movesRemaining,
                                       bool boostSelected, int32_t starsAwarded, int32_t score, int32_t moves) {
    queueMission(MissionCompletedVO::MISSION_COMPLETED, level, timeRemaining, movesRemaining, boostSelected,
                 starsAwarded, score, moves);
}

void ZarrowTracker::onMissionFailed(int32_t level, double timeRemaining, int32_t movesRemaining, bool boostSelected,
                                    int32_t starsAwarded, int32_t score, int32_t moves) {
    queueMission(MissionCompletedVO::MISSION_FAILED, level, timeRemaining, movesRemaining, boostSelected,
                 starsAwarded, score, moves);
}

void ZarrowTracker::onMissionAbandoned(int32_t level, double timeRemaining, int32_t movesRemaining,
                                       bool boostSelected, int32_t starsAwarded, int32_t score, int32_t moves) {
    queueMission(MissionCompletedVO::MISSION_ABANDONED, level, timeRemaining, movesRemaining, boostSelected,
                 starsAwarded, score, moves);
}

void ZarrowTracker::onBoostSelected(const std::string& boosterName) {
    // The level under way, if there is one, is told of the choice first. With no level the note is
    // skipped, but the event is still queued.
    if (ZarrowLevel* level = Zarrow::i().zarrowLevel()) level->noteBoostSelected();
    queue(DetailedGamePlayVO::BOOST_SELECTED, DetailedGamePlayVO(DetailedGamePlayVO::BOOST_SELECTED, boosterName));
}

// The name is given twice: the first sets eventName in the posted record, the second goes into the
// value object. Keep the two the same when adding a similar event.
void ZarrowTracker::onLifeRequested(double recipientCount) {
    queue(SocialVO::LIFE_REQUESTED, SocialVO(SocialVO::LIFE_REQUESTED, recipientCount));
}

// The event goes out under the name VISITED_OMBRAST, which differs from the name of this method.
void ZarrowTracker::onOmbrastCompleted(double starsRequired, double boostsGained) {
    queue(OmbrastCompletedVO::VISITED_OMBRAST,
          OmbrastCompletedVO(OmbrastCompletedVO::VISITED_OMBRAST, starsRequired, boostsGained));
}

void ZarrowTracker::onKeysRequested(double recipientCount) {
    queue(SocialVO::KEYSGATE_REQUESTED, SocialVO(SocialVO::KEYSGATE_REQUESTED, recipientCount));
}

// The sender's id takes the place that onSocialConnect fills with the social user id, and the
// count before it is 0.
void ZarrowTracker::onLifesReceived(const std::string& senderId) {
    queue(SocialVO::LIFE_RECEIVED, SocialVO(SocialVO::LIFE_RECEIVED, 0, senderId));
}

void ZarrowTracker::onKeysReceived(const std::string& senderId) {
    queue(SocialVO::KEYSGATE_RECEIVED, SocialVO(SocialVO::KEYSGATE_RECEIVED, 0, senderId));
}

// Push notifications have no event name of their own: they are queued as UI_INTERACTION, and the
// four texts tell them apart from other interactions.
void ZarrowTracker::onPushNotification(const std::string& name, const std::string& action, const std::string& type,
                                       const std::string& location) {
    queue(UIInteractionVO::UI_INTERACTION, UIInteractionVO(UIInteractionVO::UI_INTERACTION, name, action, type, location));
}

} // namespace zarrow
