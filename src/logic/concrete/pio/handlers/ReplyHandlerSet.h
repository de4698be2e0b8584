/*
 * Holds the reply handlers as plain members, so their storage and lifetime are those of the set,
 * and gives one way to walk them. The walk in forEach is the only list the lookups know: all
 * collects base pointers from it, and find compares reply types over that result. A new handler
 * therefore needs both a member and a line in forEach, or its replies cannot be found. Handlers
 * cannot be copied, so neither can the set, and pointers into it stay valid until it is destroyed.
 */
#pragma once

#include "logic/concrete/pio/handlers/AckHandlers.h"
#include "logic/concrete/pio/handlers/FriendListHandlers.h"
#include "logic/concrete/pio/handlers/GetShopItemsHandler.h"
#include "logic/concrete/pio/handlers/ListenedReplyHandler.h"
#include "logic/concrete/pio/handlers/MergeHandler.h"
#include "logic/concrete/pio/handlers/RecordHandlers.h"
#include "logic/concrete/pio/handlers/StatsHandler.h"
#include "logic/concrete/pio/handlers/ValidationErrorHandler.h"

#include <vector>

namespace zarrow {

// The worker's reply handlers, one per reply type, made with it and kept for its whole life.
struct ReplyHandlerSet {
    // Beyond its callback this one also changes the shared key total and announces the stats
    // through LogicServices, so a stats reply has effects outside the caller that asked.
    StatsHandler stats;
    StartLevelHandler startLevel;
    LevelPassedHandler levelPassed;
    GetLevelsHandler getLevels;
    GetPowerupsHandler getPowerups;
    SetPowerupsHandler setPowerups;
    ConsumePowerupsHandler consumePowerups;
    QuorCouponsHandler quorCoupons;
    ConsumeQuorCouponHandler consumeQuorCoupon;
    CheatHandler cheat;
    // Member names do not always follow the message names: MessageTable pairs this handler with
    // getTutorials, and the next one with showTutorial.
    ShownTutorialsHandler shownTutorials;
    AdviseTutorialShownHandler adviseTutorialShown;
    // Serves two requests: updateItem and forceItem are both answered by updateItemAck, so they
    // share this handler's outstanding count, and replies are matched to them in sending order
    // whichever of the two was sent.
    UpdateItemsHandler updateItems;
    // Kept apart from getLeaderboardChallenge, which has its own reply type and outstanding count,
    // so a reply to one never settles a request of the other.
    GetLeaderboardHandler getLeaderboard;
    RequestLivesHandler requestLives;
    RequestPowerupsHandler requestPowerups;
    RequestKeysGateHandler requestKeysGate;
    GetPlayerMaxScoreHandler getPlayerMaxScore;
    GetPlayerAchivementsHandler getPlayerAchivements;
    UpdatePlayerAchivementsHandler updatePlayerAchivements;
    RemovePlayerNewAchivementsHandler removePlayerNewAchivements;
    UpdateLevelsWonInARowHandler updateLevelsWonInARow;
    AcceptLivesHandler acceptLives;
    AcceptPowerupsHandler acceptPowerups;
    UnlockGatesHandler unlockGates;
    OpenGatesHandler openGates;
    SetSoundHandler setSound;
    GetSoundHandler getSound;
    FriendsProgressHandler friendsProgress;
    MergeHandler merge;
    KeepAliveHandler keepAlive;
    // Its message can come with nothing outstanding. It then goes through unasked, which the base
    // class leaves empty and this handler overrides to act on the message.
    ValidationErrorHandler validationError;
    GetGiftsCouponsHandler getGiftsCoupons;
    GiftToFriendHandler giftToFriend;
    GetShopItemsHandler getShopItems;
    SpecialOffersHandler specialOffers;
    WhaleOffersHandler whaleOffers;
    RequestCurrentGateHandler requestCurrentGate;
    PotentialKeyRequesteesHandler potentialKeyRequestees;
    GetUnlockedBooksHandler getUnlockedBooks;
    SetBookCompletedHandler setBookCompleted;
    GetBooksCompletedHandler getBooksCompleted;
    GetPuzzlesHandler getPuzzles;
    SetPuzzleUpdateHandler setPuzzleUpdate;
    GetStuckedFriendsHandler getStuckedFriends;
    HelpSentHandler helpSent;
    GetCountryResidenceHandler getCountryResidence;
    GetChestsDataHandler getChestsData;
    OpenChestHandler openChest;
    IsEligibleForInterstitialHandler isEligibleForInterstitial;
    IsEmailSubscribedHandler isEmailSubscribed;
    EmailSubscribeHandler emailSubscribe;
    GetFyberRewardHandler getFyberReward;
    LimitedTimeOfferHandler limitedTimeOffer;
    FinishChallengeLevelHandler finishChallengeLevel;
    GetChallengeDataHandler getChallengeData;
    GetLeaderboardChallengeHandler getLeaderboardChallenge;

    // Calls `f` with each handler as its own class, in the order the worker registers them.
    template <class F>
    void forEach(F&& f) {
        // `f` is called as the same object throughout, so state it gathers carries from one
        // handler to the next. It must accept each concrete class: a generic lambda sees the exact
        // type, while one taking ReplyHandler&, as in all, sees just the base.
        f(stats);
        f(startLevel);
        f(levelPassed);
        f(getLevels);
        f(getPowerups);
        f(setPowerups);
        f(consumePowerups);
        f(quorCoupons);
        f(consumeQuorCoupon);
        f(cheat);
        f(shownTutorials);
        f(adviseTutorialShown);
        f(updateItems);
        f(getLeaderboard);
        f(requestLives);
        f(requestPowerups);
        f(requestKeysGate);
        f(getPlayerMaxScore);
        f(getPlayerAchivements);
        f(updatePlayerAchivements);
        f(removePlayerNewAchivements);
        f(updateLevelsWonInARow);
        f(acceptLives);
        f(acceptPowerups);
        f(unlockGates);
        f(openGates);
        f(setSound);
        f(getSound);
        f(friendsProgress);
        f(merge);
        f(keepAlive);
        f(validationError);
        f(getGiftsCoupons);
        f(giftToFriend);
        f(getShopItems);
        f(specialOffers);
        f(whaleOffers);
        f(requestCurrentGate);
        f(potentialKeyRequestees);
        f(getUnlockedBooks);
        f(setBookCompleted);
        f(getBooksCompleted);
        f(getPuzzles);
        f(setPuzzleUpdate);
        f(getStuckedFriends);
        f(helpSent);
        f(getCountryResidence);
        f(getChestsData);
        f(openChest);
        f(isEligibleForInterstitial);
        f(isEmailSubscribed);
        f(emailSubscribe);
        f(getFyberReward);
        f(limitedTimeOffer);
        f(finishChallengeLevel);
        f(getChallengeData);
        f(getLeaderboardChallenge);
    }
    // In the order the worker registers them.
    std::vector<ReplyHandler*> all();
    // The handler of a reply type; null for one the set does not hold.
    ReplyHandler* find(const std::string& replyType);
};

} // namespace zarrow
