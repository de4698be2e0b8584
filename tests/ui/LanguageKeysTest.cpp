/*
 * Reads the English language file from the build directory into a set of keys and looks up in it
 * the keys listed here, group by group. The lists are written out by hand, so a key that a screen
 * starts to use has to be added to them before the test can notice that it is missing. Texts are
 * not looked at: a key with nothing after its equals sign passes.
 */
#include "support/AppFixture.h"

#include "foundation/Locale.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace zarrow::test {
namespace {

// The texts these screens ask for by key ship in the English language file.
TEST(LanguageKeysTest, TheScreensKeysAreInTheShippedEnglishFile) {
    std::ifstream in(buildDirectory() / "contentAndroid" / "v1.65" / "Langs" / "en_US.lng");
    // A file that cannot be opened ends the test here; otherwise the set would stay empty and each
    // key below would fail on its own.
    ASSERT_TRUE(in) << "no shipped language file";
    std::set<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        // The key is what stands before the first equals sign, untrimmed: "quit.ok=A=B" gives
        // quit.ok, while "quit.ok =A" gives a key with a trailing space that matches nothing
        // below. Lines without a sign are passed over.
        if (auto eq = line.find('='); eq != std::string::npos) keys.insert(line.substr(0, eq));
    }
    for (const char* key : {"connectionFail.message", "ConnectionError", "connecting_text", "commingsoon.enteryourmail",
                            "quit.label", "quit.ok", "quit.cancel", "reconnecting.message"}) {
        // EXPECT rather than ASSERT, so one run names the missing keys together.
        EXPECT_TRUE(keys.count(key)) << key;
    }
    // The screens around a level: pregame, booster offer, out-of-lives, profile and achievement popups.
    for (const char* key :
         {"pregame_objective", "pregame_free_efct", "pregame_score_efct", "pregame_selectBoosters_efct",
          "levelComplete_leaderboard_efct", "leaderboard.nofriends", "pleaseWait_efct", "pregame_play_efct",
          "invite.friends.title", "weekly.challenge.title", "Moves", "Time", "pregame_title_efct", "operation.complete",
          "operation.cancelled", "performing.operation", "purchase.pending", "pregame_popup_buy_efct",
          "pregame_addBooster_efct", "pregame_popup_buy_verrant_efct", "pregame_popup_buy_verrantDescription",
          "pregame_popup_buy_pavina_efct", "pregame_popup_buy_pavinaDescription", "pregame_popup_buy_movesExtension_efct",
          "pregame_popup_buy_movesExtensionDescription", "pregame_popup_buy_timeExtension_efct",
          "pregame_popup_buy_timeExtensionDescription", "making_request", "request_made", "askFriends_text_efct",
          "BuychargeText_efct", "getLivesRequestTitle", "getLivesRequestCaption", "getLivesRequestMessage",
          "achievement.current.level", "achievement.max.Score", "achievement.achievements", "achievement.info.extra.lifes",
          "achievement.popup.good.job", "achievement.popup.completed", "achievement.popup.reward",
          "achievement.popup.collect", "achievement.unlocked"}) {
        EXPECT_TRUE(keys.count(key)) << key;
    }
    // The device's services: the quit question, the rating prompt, the support mail and the desktop's request dialog.
    for (const char* key : {"quit.options", "rate.title", "rate.message", "rate.message.android", "mail.title",
                            "mail.message", "mail.confirmation", "mail.failed", "request.dialog.to",
                            "request.dialog.send", "request.dialog.cancel", "request.dialog.more",
                            "request.dialog.nobody"}) {
        EXPECT_TRUE(keys.count(key)) << key;
    }
}

} // namespace
} // namespace zarrow::test
