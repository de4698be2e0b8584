#include "logic/concrete/pio/messages/MessageTable.h"

#include <algorithm>

namespace zarrow {

const std::vector<RequestRow>& MessageTable::requests() {
    static const std::vector<RequestRow> rows = {
        {"prepareAccount", "", "prepareAccountAck"},
        {"sync", "*", "syncAck"},
        {"getStats", "s", "getStatsAck"},
        {"scheduleLifeNotification", "ii", ""},
        {"scheduleNoPlayedDaysNotifications", "", ""},
        {"log", "s", ""},
        {"startLevel", "si", "startLevelAck"},
        {"levelPassed", "*", "levelPassedAck"},
        {"getLevels", "s", "getLevelsAck"},
        {"getPlayerMaxScore", "s", "getPlayerMaxScoreAck"},
        {"updateLevelsWonInARow", "ssi", "updateLevelsWonInARowAck"},
        {"getPowerups", "", "getPowerupsAck"},
        {"setPowerups", "si", "setPowerupsAck"},
        {"consumePowerups", "s", "consumePowerupsAck"},
        {"getTutorials", "", "getTutorialsAck"},
        {"showTutorial", "s", "showTutorialAck"},
        {"getSoundConfig", "", "getSoundConfigAck"},
        {"setSoundConfig", "ss", "setSoundConfigAck"},
        {"getPlayerAchivements", "s", "getPlayerAchivementsAck"},
        {"updatePlayerAchivements", "ssib", "updatePlayerAchivementsAck"},
        {"removePlayerNewAchivements", "ss", "removePlayerNewAchivementsAck"},
        {"getUnlockedBooks", "", "getUnlockedBooksAck"},
        {"setBookCompleted", "s", "setBookCompletedAck"},
        {"getBooksCompleted", "", "getBooksCompletedAck"},
        {"getPuzzles", "s", "getPuzzlesAck"},
        {"setPuzzle", "ssiiis", "setPuzzleAck"},
        {"getChestsData", "si", "getChestsDataAck"},
        {"openChest", "siii", "openChestAck"},
        {"mergeAccount", "s", "mergeAccountAck"},
        {"getCountryResidence", "", "getCountryResidenceAck"},
        {"keepAlive", "", "keepAliveAck"},
        {"cheat", "ss", "cheatAck"},
        {"requestLives", "*", "requestLivesAck"},
        {"requestKeysGate", "*", "requestKeysGateAck"},
        {"requestsPowerups", "*", "requestsPowerupsAck"},
        {"getFriendsProgress", "*", "getFriendsProgressAck"},
        {"getStuckedFriends", "*", "getStuckedFriendsAck"},
        {"sendHelp", "*", "sendHelpAck"},
        {"getLeaderboard", "*", "getLeaderboardAck"},
        {"getLeaderboardChallenge", "*", "getLeaderboardChallengeAck"},
        {"acceptLife", "s", "acceptLifeAck"},
        {"acceptPowerup", "s", "acceptPowerupAck"},
        {"acceptUnlockGate", "ssi", "acceptUnlockGatesAck"},
        {"requestOpenGates", "si", "requestOpenGatesAck"},
        {"requestCurrentGate", "si", "requestCurrentGateAck"},
        {"getPotentialKeyRequestees", "*", "getPotentialKeyRequesteesAck"},
        {"askGiftCoupons", "*", "askGiftCouponsAck"},
        {"gift", "ssss", "giftAck"},
        {"updateItem", "s", "updateItemAck"},
        {"forceItem", "s", "updateItemAck"},
        {"getShopItems", "ss", "getShopItemsAck"},
        {"specialOffer", "", "specialOfferAck"},
        {"whaleOffer", "", "whaleOfferAck"},
        {"limitedTimeOffer", "", "limitedTimeOfferAck"},
        {"getQuorCouponCodes", "s", "getQuorCouponCodesAck"},
        {"consumeQUORCoupon", "ss", "consumeQUORCouponAck"},
        {"getFyberReward", "s", "getFyberRewardAck"},
        {"isEligibleForInterstitial", "sii", "isEligibleForInterstitialAck"},
        {"getChallengeData", "", "getChallengeDataAck"},
        {"finishChallengeLevel", "iii", "finishChallengeLevelAck"},
        {"emailSubscribe", "ssssss", "emailSubscribeAck"},
        {"isEmailSubscribed", "s", "isEmailSubscribedAck"},
        {"sendMessages", "*", "sendMessagesAck"},
        {"getMessages", "b", "getMessagesAck"},
        {"removeMessages", "*", "removeMessagesAck"},
        {"getMessagesCount", "*", "getMessagesCountAck"},
    };
    return rows;
}

const RequestRow* MessageTable::find(std::string_view type) {
    const auto& rows = requests();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const RequestRow& row) { return row.type == type; });
    return it == rows.end() ? nullptr : &*it;
}

bool MessageTable::matches(const RequestRow& row, const platform::GameMessage& message) {
    if (message.type() != row.type) return false;
    if (row.fields == "*") return true;
    if (message.size() != row.fields.size()) return false;
    for (size_t k = 0; k < message.size(); ++k) {
        const platform::MessageField& field = message.at(k);
        bool ok = false;
        switch (row.fields[k]) {
        case 's': ok = std::holds_alternative<std::string>(field); break;
        case 'i': ok = std::holds_alternative<int32_t>(field); break;
        case 'b': ok = std::holds_alternative<bool>(field); break;
        // A whole number travels as an int.
        case 'n': ok = std::holds_alternative<double>(field) || std::holds_alternative<int32_t>(field); break;
        default: break;
        }
        if (!ok) return false;
    }
    return true;
}

} // namespace zarrow
