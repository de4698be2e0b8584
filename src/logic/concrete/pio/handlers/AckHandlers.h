#pragma once

#include "logic/concrete/pio/handlers/ReplyHandler.h"

#include <string>
#include <vector>

// The replies of one value or none: each class names its reply type; the requests that some of them build carry
// the caller's ids as a count and the ids.
namespace zarrow {

// Appends a list of texts: the count, then each.
inline platform::GameMessage& addTexts(platform::GameMessage& message, const std::vector<std::string>& texts) {
    message.add(static_cast<int32_t>(texts.size()));
    for (const std::string& text : texts) message.add(text);
    return message;
}

// ---- no fields ----
struct SetSoundHandler : EmptyReplyHandler { SetSoundHandler() : EmptyReplyHandler("setSoundConfigAck") {} };
struct KeepAliveHandler : EmptyReplyHandler { KeepAliveHandler() : EmptyReplyHandler("keepAliveAck") {} };
struct UpdatePlayerAchivementsHandler : EmptyReplyHandler {
    UpdatePlayerAchivementsHandler() : EmptyReplyHandler("updatePlayerAchivementsAck") {}
};
struct RemovePlayerNewAchivementsHandler : EmptyReplyHandler {
    RemovePlayerNewAchivementsHandler() : EmptyReplyHandler("removePlayerNewAchivementsAck") {}
};
struct UpdateLevelsWonInARowHandler : EmptyReplyHandler {
    UpdateLevelsWonInARowHandler() : EmptyReplyHandler("updateLevelsWonInARowAck") {}
};
struct SetPowerupsHandler : EmptyReplyHandler { SetPowerupsHandler() : EmptyReplyHandler("setPowerupsAck") {} };
struct AdviseTutorialShownHandler : EmptyReplyHandler {
    AdviseTutorialShownHandler() : EmptyReplyHandler("showTutorialAck") {}
};
struct AcceptLivesHandler : EmptyReplyHandler { AcceptLivesHandler() : EmptyReplyHandler("acceptLifeAck") {} };
struct AcceptPowerupsHandler : EmptyReplyHandler {
    AcceptPowerupsHandler() : EmptyReplyHandler("acceptPowerupAck") {}
};
struct OpenGatesHandler : EmptyReplyHandler { OpenGatesHandler() : EmptyReplyHandler("requestOpenGatesAck") {} };
struct GiftToFriendHandler : EmptyReplyHandler { GiftToFriendHandler() : EmptyReplyHandler("giftAck") {} };
struct SetBookCompletedHandler : EmptyReplyHandler {
    SetBookCompletedHandler() : EmptyReplyHandler("setBookCompletedAck") {}
};
struct SetPuzzleUpdateHandler : EmptyReplyHandler { SetPuzzleUpdateHandler() : EmptyReplyHandler("setPuzzleAck") {} };
struct FinishChallengeLevelHandler : EmptyReplyHandler {
    FinishChallengeLevelHandler() : EmptyReplyHandler("finishChallengeLevelAck") {}
};
struct RequestLivesHandler : EmptyReplyHandler {
    RequestLivesHandler() : EmptyReplyHandler("requestLivesAck") {}
    static platform::GameMessage createMessage(const std::vector<std::string>& friendIds) {
        platform::GameMessage m("requestLives");
        return addTexts(m, friendIds);
    }
};
struct RequestKeysGateHandler : EmptyReplyHandler {
    RequestKeysGateHandler() : EmptyReplyHandler("requestKeysGateAck") {}
    static platform::GameMessage createMessage(const std::vector<std::string>& friendIds) {
        platform::GameMessage m("requestKeysGate");
        return addTexts(m, friendIds);
    }
};
struct HelpSentHandler : EmptyReplyHandler {
    HelpSentHandler() : EmptyReplyHandler("sendHelpAck") {}
    static platform::GameMessage createMessage(const std::string& book, const std::vector<std::string>& friendIds) {
        platform::GameMessage m("sendHelp");
        return addTexts(m.add(book), friendIds);
    }
};

// ---- one Boolean ----
struct StartLevelHandler : BoolReplyHandler { StartLevelHandler() : BoolReplyHandler("startLevelAck") {} };
struct ConsumePowerupsHandler : BoolReplyHandler {
    ConsumePowerupsHandler() : BoolReplyHandler("consumePowerupsAck") {}
};
struct SpecialOffersHandler : BoolReplyHandler { SpecialOffersHandler() : BoolReplyHandler("specialOfferAck") {} };
struct WhaleOffersHandler : BoolReplyHandler { WhaleOffersHandler() : BoolReplyHandler("whaleOfferAck") {} };
struct IsEligibleForInterstitialHandler : BoolReplyHandler {
    IsEligibleForInterstitialHandler() : BoolReplyHandler("isEligibleForInterstitialAck") {}
};
struct IsEmailSubscribedHandler : BoolReplyHandler {
    IsEmailSubscribedHandler() : BoolReplyHandler("isEmailSubscribedAck") {}
};
struct EmailSubscribeHandler : BoolReplyHandler { EmailSubscribeHandler() : BoolReplyHandler("emailSubscribeAck") {} };

// ---- one text ----
struct GetCountryResidenceHandler : TextReplyHandler {
    GetCountryResidenceHandler() : TextReplyHandler("getCountryResidenceAck") {}
};
struct ConsumeQuorCouponHandler : TextReplyHandler {
    ConsumeQuorCouponHandler() : TextReplyHandler("consumeQUORCouponAck") {}
};
struct CheatHandler : TextReplyHandler { CheatHandler() : TextReplyHandler("cheatAck") {} };

// ---- a list of texts ----
struct ShownTutorialsHandler : TextsReplyHandler { ShownTutorialsHandler() : TextsReplyHandler("getTutorialsAck") {} };
struct GetBooksCompletedHandler : TextsReplyHandler {
    GetBooksCompletedHandler() : TextsReplyHandler("getBooksCompletedAck") {}
};
struct PotentialKeyRequesteesHandler : TextsReplyHandler {
    PotentialKeyRequesteesHandler() : TextsReplyHandler("getPotentialKeyRequesteesAck") {}
    static platform::GameMessage createMessage(const std::vector<std::string>& friendIds) {
        platform::GameMessage m("getPotentialKeyRequestees");
        return addTexts(m, friendIds);
    }
};

} // namespace zarrow
