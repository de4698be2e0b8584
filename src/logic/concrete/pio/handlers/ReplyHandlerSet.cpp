#include "logic/concrete/pio/handlers/ReplyHandlerSet.h"

namespace zarrow {

std::vector<ReplyHandler*> ReplyHandlerSet::all() {
    return {&stats,
            &startLevel,
            &levelPassed,
            &getLevels,
            &getPowerups,
            &setPowerups,
            &consumePowerups,
            &quorCoupons,
            &consumeQuorCoupon,
            &cheat,
            &shownTutorials,
            &adviseTutorialShown,
            &updateItems,
            &getLeaderboard,
            &requestLives,
            &requestPowerups,
            &requestKeysGate,
            &getPlayerMaxScore,
            &getPlayerAchivements,
            &updatePlayerAchivements,
            &removePlayerNewAchivements,
            &updateLevelsWonInARow,
            &acceptLives,
            &acceptPowerups,
            &unlockGates,
            &openGates,
            &setSound,
            &getSound,
            &friendsProgress,
            &merge,
            &keepAlive,
            &validationError,
            &getGiftsCoupons,
            &giftToFriend,
            &getShopItems,
            &specialOffers,
            &whaleOffers,
            &requestCurrentGate,
            &potentialKeyRequestees,
            &getUnlockedBooks,
            &setBookCompleted,
            &getBooksCompleted,
            &getPuzzles,
            &setPuzzleUpdate,
            &getStuckedFriends,
            &helpSent,
            &getCountryResidence,
            &getChestsData,
            &openChest,
            &isEligibleForInterstitial,
            &isEmailSubscribed,
            &emailSubscribe,
            &getFyberReward,
            &limitedTimeOffer,
            &finishChallengeLevel,
            &getChallengeData,
            &getLeaderboardChallenge};
}

ReplyHandler* ReplyHandlerSet::find(const std::string& replyType) {
    for (ReplyHandler* handler : all())
        if (handler->replyType() == replyType) return handler;
    return nullptr;
}

} // namespace zarrow
