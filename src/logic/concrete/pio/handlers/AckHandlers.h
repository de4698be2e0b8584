/*
 * Binds reply record types to one of four base templates, chosen by what the reply carries:
 * nothing, one Boolean, one text or a list of texts. The structs add no state and override
 * nothing, so reading the reply and running the callback is wholly the base's work. Where a
 * request is built here, a static createMessage fills the request record and hands it to
 * protocol::write; it returns the message and leaves the sending to the caller. Changing a
 * struct's base changes what its callback receives.
 */
#pragma once

#include "logic/concrete/pio/handlers/ReplyHandler.h"

#include <string>
#include <vector>

// The replies of one value or none: each class names its reply's record; the requests that some of them build
// are written by their records too.
namespace zarrow {

// ---- no fields ----
struct SetSoundHandler : EmptyReplyHandler<protocol::SetSoundConfigAck> {};
struct KeepAliveHandler : EmptyReplyHandler<protocol::KeepAliveAck> {};
struct UpdatePlayerAchivementsHandler : EmptyReplyHandler<protocol::UpdatePlayerAchivementsAck> {};
struct RemovePlayerNewAchivementsHandler : EmptyReplyHandler<protocol::RemovePlayerNewAchivementsAck> {};
struct UpdateLevelsWonInARowHandler : EmptyReplyHandler<protocol::UpdateLevelsWonInARowAck> {};
struct SetPowerupsHandler : EmptyReplyHandler<protocol::SetPowerupsAck> {};
struct AdviseTutorialShownHandler : EmptyReplyHandler<protocol::ShowTutorialAck> {};
struct AcceptLivesHandler : EmptyReplyHandler<protocol::AcceptLifeAck> {};
struct AcceptPowerupsHandler : EmptyReplyHandler<protocol::AcceptPowerupAck> {};
struct OpenGatesHandler : EmptyReplyHandler<protocol::RequestOpenGatesAck> {};
struct GiftToFriendHandler : EmptyReplyHandler<protocol::GiftAck> {};
struct SetBookCompletedHandler : EmptyReplyHandler<protocol::SetBookCompletedAck> {};
struct SetPuzzleUpdateHandler : EmptyReplyHandler<protocol::SetPuzzleAck> {};
struct FinishChallengeLevelHandler : EmptyReplyHandler<protocol::FinishChallengeLevelAck> {};
// The request and its reply are tied together here by type alone: createMessage is static, so it
// neither needs a handler object nor registers a callback. The ids go out as given, with no prefix
// added and no check for an empty list.
struct RequestLivesHandler : EmptyReplyHandler<protocol::RequestLivesAck> {
    static platform::GameMessage createMessage(const std::vector<std::string>& friendIds) {
        return protocol::write(protocol::RequestLives{friendIds});
    }
};
struct RequestKeysGateHandler : EmptyReplyHandler<protocol::RequestKeysGateAck> {
    static platform::GameMessage createMessage(const std::vector<std::string>& friendIds) {
        return protocol::write(protocol::RequestKeysGate{friendIds});
    }
};
// The record is filled by position, book first and then the friend ids, so the order of its fields
// has to agree with this call.
struct HelpSentHandler : EmptyReplyHandler<protocol::SendHelpAck> {
    static platform::GameMessage createMessage(const std::string& book, const std::vector<std::string>& friendIds) {
        return protocol::write(protocol::SendHelp{book, friendIds});
    }
};

// ---- one Boolean ----
struct StartLevelHandler : BoolReplyHandler<protocol::StartLevelAck> {};
struct ConsumePowerupsHandler : BoolReplyHandler<protocol::ConsumePowerupsAck> {};
struct SpecialOffersHandler : BoolReplyHandler<protocol::SpecialOfferAck> {};
struct WhaleOffersHandler : BoolReplyHandler<protocol::WhaleOfferAck> {};
struct IsEligibleForInterstitialHandler : BoolReplyHandler<protocol::IsEligibleForInterstitialAck> {};
struct IsEmailSubscribedHandler : BoolReplyHandler<protocol::IsEmailSubscribedAck> {};
struct EmailSubscribeHandler : BoolReplyHandler<protocol::EmailSubscribeAck> {};

// ---- one text ----
struct GetCountryResidenceHandler : TextReplyHandler<protocol::GetCountryResidenceAck> {};
struct ConsumeQuorCouponHandler : TextReplyHandler<protocol::ConsumeQUORCouponAck> {};
struct CheatHandler : TextReplyHandler<protocol::CheatAck> {};

// ---- a list of texts ----
struct ShownTutorialsHandler : TextsReplyHandler<protocol::GetTutorialsAck> {};
struct GetBooksCompletedHandler : TextsReplyHandler<protocol::GetBooksCompletedAck> {};
// Both directions carry a list of texts: the friend ids go out in the request, and the reply's own
// list reaches the callback through the base.
struct PotentialKeyRequesteesHandler : TextsReplyHandler<protocol::GetPotentialKeyRequesteesAck> {
    static platform::GameMessage createMessage(const std::vector<std::string>& friendIds) {
        return protocol::write(protocol::GetPotentialKeyRequestees{friendIds});
    }
};

} // namespace zarrow
