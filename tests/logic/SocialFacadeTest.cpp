/*
 * Runs the Facebook facades for mobile and web, the story posting, the story file and the graph
 * client against scripted partners. A test calls the facade, checks what it asked of the
 * extension, graph, host or page, then plays the reply: `send` raises an extension event and
 * `graph->answer` answers the request at an index. The fixture shares `ext`, `graph` and `host`
 * with the facade it makes, and `stored` reads what was written to the key-value store. Order
 * matters: a facade must exist and have set its listener before an event is sent, and a request
 * must be made before it is answered.
 */
#include "LogicTest.h"
#include "SocialScripts.h"

#include "logic/FriendVO.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/platform/GameAction.h"
#include "logic/concrete/platform/MobileFBPlatformFacade.h"
#include "logic/concrete/platform/WebFBPlatformFacade.h"
#include "platform/social/ScriptBridge.h"
#include "platform/device/HttpClient.h"
#include "platform/device/LoaderQueue.h"
#include "platform/device/ScriptedHttpClient.h"
#include "services/ActionsDetails.h"

#include <gtest/gtest.h>

using namespace zarrow;

namespace {

using Ids = PlatformFacade::Ids;

// The rows are chosen to cover the ways of picking one: level 3 has both a scene and a country,
// level 5 has just a country, and level 7, used below, has none. The scene's description holds
// [Player] twice, so filling in just the first would be noticed.
const char* ACTIONS = R"(<actions>
  <scenes>
    <scene id="1" level="3" action="watch" objType="scene" title="[Player] saw a scene" description="[Player] and [Player]" image="s.png"/>
  </scenes>
  <countries>
    <country id="2" level="3" action="visit" objType="country" title="c3" image="c.png"/>
    <country id="3" level="5" action="visit" objType="country" title="[Player] won" image="c5.png"/>
  </countries>
  <askFriends>
    <ask id="1" action="ask" objType="lives" title="Lives for [Player]" image="l.png"/>
  </askFriends>
</actions>)";

// A logic facade that only merges, answering when the test says so.
class MergingLogic : public LogicFacade {
public:
    std::vector<std::string> merges;
    Callback answer;
    void mergeAccount(const std::string& socialId, Callback callback) override {
        merges.push_back(socialId);
        // Kept instead of called, so a test can look at the state while a merge is under way. A
        // second merge would replace the callback of the first.
        answer = std::move(callback);
    }
};

// The shared partners are read when `make` runs. A test that wants a fresh extension or host must
// replace the pointer first; a facade already made keeps its old one.
class SocialFacadeTest : public LogicTest {
protected:
    SocialFacadeTest() {
        details.parse(ACTIONS);
        // The host gets a pointer to the fixture's member. A host that a test puts in place later
        // does not get this link by itself.
        host->details = &details;
    }
    // A story post's answers hold the graph that posts its action, as they do in the HTTP client; the scripted
    // graph keeps its calls itself, so the unanswered ones go with the test.
    void TearDown() override { graph->calls.clear(); }

    // A facade over a scripted extension, or none.
    std::shared_ptr<MobileFBPlatformFacade> make(bool withExtension = true) {
        // Left null, the pointer tells the facade that the device has no social extension.
        std::unique_ptr<platform::SocialExtension> extension;
        if (withExtension) extension = std::make_unique<ScriptedExtension>(ext);
        return std::make_shared<MobileFBPlatformFacade>(std::move(extension), graph, host);
    }
    void send(platform::SocialEvent::Kind kind, std::string text = {}, std::string path = {}, bool request = false) {
        platform::SocialEvent event;
        event.kind = kind;
        event.text = std::move(text);
        event.path = std::move(path);
        event.requestDialog = request;
        // A failed ASSERT in a helper leaves the helper, not the test that called it. Without a
        // listener the call below would throw, so the event is not sent.
        ASSERT_TRUE(ext->listener);
        ext->listener(event);
    }
    // Logs in through the extension and answers the profile.
    void logIn(MobileFBPlatformFacade& facade, std::vector<std::string>* outcomes = nullptr) {
        // `outcomes` may be null for tests that do not care how the log-in ended, so each callback
        // checks it first.
        facade.connectToPlatform([outcomes] { if (outcomes) outcomes->push_back("success"); },
                                 [outcomes] { if (outcomes) outcomes->push_back("cancel"); },
                                 [outcomes](const std::string& e) { if (outcomes) outcomes->push_back("error:" + e); });
        // The extension's state is set before the event, because the event carries no token and
        // the facade has to read it from the extension.
        ext->loggedIn = true;
        ext->token = "TOKEN";
        send(platform::SocialEvent::Kind::LoggedIn);
        // The profile request is the newest call, hence the last index; an index of 0 would be
        // wrong for a graph that has already been used.
        graph->answer(graph->calls.size() - 1, R"({"id":"77","name":"Ana Lima","gender":"female"})");
    }
    // Logs in on the development road of a host without the extension and answers the profile.
    void logInByDevelopmentToken(MobileFBPlatformFacade& facade) {
        host->devToken = "DEV";
        facade.connectToPlatform([] {}, [] {}, [](const std::string&) {});
        // The host must have been handed the callback by now, which happens when a facade without
        // an extension finds a development token. Callers wrap this helper in
        // ASSERT_NO_FATAL_FAILURE so that a failure here ends their test too.
        ASSERT_TRUE(host->devOk);
        host->devOk("77");
        graph->answer(graph->calls.size() - 1, R"({"id":"77","name":"Ana"})");
    }
    std::string stored(const std::string& key) {
        // Tells three cases apart: a missing key gives "<absent>", a text comes back bare, and
        // other values come back as JSON, so a stored boolean reads "true". An emptied list and a
        // removed key thus look different.
        const auto& value = stores.kv().get(key);
        return value.is_null() ? "<absent>" : value.is_string() ? value.get<std::string>() : value.dump();
    }

    std::shared_ptr<ScriptedExtension::State> ext = std::make_shared<ScriptedExtension::State>();
    std::shared_ptr<ScriptedGraph> graph = std::make_shared<ScriptedGraph>();
    std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
    ActionsDetails details;
};

TEST_F(SocialFacadeTest, RequestIdsAreAppendedReplacedClearedAndSpliced) {
    auto facade = make();
    EXPECT_TRUE(facade->getFacebookRequestIDs("a").empty());
    EXPECT_TRUE(facade->spliceFacebookRequestIDs("a").empty());
    facade->setFacebookRequestIDs("a_1");
    facade->setFacebookRequestIDs("b_2");
    EXPECT_EQ(stored(PlatformFacade::REQUEST_IDS_KEY), "a_1,b_2");
    // The filter matches text inside an id and not just its start: "_" finds both a_1 and b_2.
    EXPECT_EQ(facade->getFacebookRequestIDs("_"), (Ids{"a_1", "b_2"}));
    // With no match the splice gives an empty list and leaves the stored ids as they were; with a
    // match it returns the matching ids and stores the rest.
    EXPECT_EQ(facade->spliceFacebookRequestIDs("zz"), Ids{});
    EXPECT_EQ(stored(PlatformFacade::REQUEST_IDS_KEY), "a_1,b_2");
    EXPECT_EQ(facade->spliceFacebookRequestIDs("a"), Ids{"a_1"});
    EXPECT_EQ(stored(PlatformFacade::REQUEST_IDS_KEY), "b_2");
    EXPECT_EQ(facade->spliceFacebookRequestIDs("b"), Ids{"b_2"});
    // Splicing out the last id leaves an empty text under the key. Setting nullopt, further down,
    // removes the key itself.
    EXPECT_EQ(stored(PlatformFacade::REQUEST_IDS_KEY), "");
    // The second argument replaces the stored list instead of adding to it.
    facade->setFacebookRequestIDs("c_3", true);
    EXPECT_EQ(stored(PlatformFacade::REQUEST_IDS_KEY), "c_3");
    facade->setFacebookRequestIDs(std::nullopt);
    EXPECT_EQ(stored(PlatformFacade::REQUEST_IDS_KEY), "<absent>");
    // Flushed at once: the next start finds it.
    facade->setFacebookRequestIDs("d_4");
    stores.restart();
    EXPECT_EQ(facade->getFacebookRequestIDs("d"), Ids{"d_4"});
}

TEST_F(SocialFacadeTest, FriendCloneDropsTheScreensData) {
    FriendVO ana("1", "Ana", "female", "pic", "Ana", "Lima", "a@b.c", "01/02/1990");
    // `data` is whatever a screen hung on the friend. The clone leaves it out and keeps the
    // profile fields.
    ana.data = platform::ObjectValue{{"stuckedLevel", 4}};
    const FriendVO copy = ana.clone();
    EXPECT_FALSE(copy.data.has_value());
    EXPECT_EQ(copy.email, "a@b.c");
    EXPECT_EQ(ana.toString(), "1, Ana, pic");
}

TEST_F(SocialFacadeTest, GuardsReportATapAsOneFailureAndYieldToAPendingRestore) {
    struct Case {
        const char* name;
        bool tapFirst;
        bool restorePending;
        std::vector<std::string> expected;
    };
    // In the second case the tap reports one failure with an empty text, and the log-in that
    // completes later must add nothing. In the third a restore is pending, so even a good log-in
    // calls none of the three callbacks.
    const std::vector<Case> cases = {
        {"success", false, false, {"success"}},
        {"tap, then a late success", true, false, {"error:"}},
        {"restore pending at success", false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Host and extension are new for each case so that no tap or log-in carries over. The
        // graph is kept and its calls add up, which is why the answer goes to the last index.
        host = std::make_shared<ScriptedHost>();
        host->restorePending = c.restorePending;
        ext = std::make_shared<ScriptedExtension::State>();
        auto facade = make();
        std::vector<std::string> outcomes;
        facade->connectToPlatform([&] { outcomes.push_back("success"); }, [&] { outcomes.push_back("cancel"); },
                                  [&](const std::string& e) { outcomes.push_back("error:" + e); });
        // The tap has to come before the event, while the log-in is still waiting.
        if (c.tapFirst) host->tap();
        ext->loggedIn = true;
        ext->token = "T";
        send(platform::SocialEvent::Kind::LoggedIn);
        graph->answer(graph->calls.size() - 1, R"({"id":"5","name":"Bo"})");
        EXPECT_EQ(outcomes, c.expected);
    }
}

TEST_F(SocialFacadeTest, LogInThroughTheExtensionLinksTheAccountOnceAndReportsTheFirstProfile) {
    MergingLogic logic;
    host->logic = &logic;
    auto facade = make();
    std::vector<std::string> outcomes;
    facade->connectToPlatform([&] { outcomes.push_back("success"); }, [] {}, [](const std::string&) {});
    // The extension is initialised before it is asked to log in. The id 4242 is also the
    // application id that the deletion tests look for in a request.
    EXPECT_EQ(ext->calls, (std::vector<std::string>{"init 4242", "login " + MobileFBPlatformFacade::READ_PERMISSIONS}));
    ext->loggedIn = true;
    ext->token = "TOKEN";
    send(platform::SocialEvent::Kind::LoggedIn);
    EXPECT_TRUE(facade->ConnectedToSocialPlatform());
    EXPECT_EQ(graph->token, "TOKEN");
    EXPECT_EQ(stored(MobileFBPlatformFacade::CONNECT_AT_INITIALIZATION), "true");
    // At this point the profile is the only thing asked of the graph; the merge needs the id it
    // brings.
    ASSERT_EQ(graph->paths(), std::vector<std::string>{"GET /me"});
    graph->answer(0, R"({"id":"77","name":"Ana Lima","gender":"female"})");
    EXPECT_EQ(logic.merges, std::vector<std::string>{"77"});
    // Success is held back while the merge is unanswered, so the caller does not go on with an
    // account that is still being linked.
    EXPECT_TRUE(outcomes.empty());
    logic.answer();
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    // The merged id is on record once the merge has answered; it is the same id that was passed to
    // `mergeAccount`.
    EXPECT_EQ(stored(MobileFBPlatformFacade::MERGED_ACCOUNT_ID), "77");
    EXPECT_EQ(host->socialConnects, std::vector<std::string>{"77 Ana Lima Android"});
    EXPECT_EQ(*facade->fbID(), "77");

    // Connected and logged in: a new log-in succeeds at once, without another merge.
    facade->connectToPlatform([&] { outcomes.push_back("again"); }, [] {}, [](const std::string&) {});
    EXPECT_EQ(outcomes.back(), "again");
    // Still one merge: the second log-in took the short way and did not link the account again.
    EXPECT_EQ(logic.merges.size(), 1u);
}

TEST_F(SocialFacadeTest, AnExtensionLoggedInFromAnEarlierRunWaitsForItsLoggedInEvent) {
    // Set before the facade is made, as if the extension had kept its session. The facade must
    // still hold back success until the event arrives, so the outcomes are checked as empty first.
    ext->loggedIn = true;
    ext->token = "T";
    auto facade = make();
    std::vector<std::string> outcomes;
    facade->connectToPlatform([&] { outcomes.push_back("success"); }, [] {}, [](const std::string&) {});
    EXPECT_TRUE(outcomes.empty());
    send(platform::SocialEvent::Kind::LoggedIn);
    // No logic is set on the host in this test, so success follows the profile directly, with no
    // merge to wait for.
    graph->answer(0, R"({"id":"8","name":"Cy"})");
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(SocialFacadeTest, ALogInThatCannotHappenFailsAtOnce) {
    struct Case {
        const char* name;
        bool network;
        bool extension;
        std::string expected;
    };
    // Each case removes one condition and keeps the other, so the text shows which check failed:
    // offline gives an empty error, a missing extension a worded one.
    for (const auto& c : std::vector<Case>{{"offline", false, true, "error:"},
                                           {"no extension", true, false, "error:no social extension on this device"}}) {
        SCOPED_TRACE(c.name);
        host->network = c.network;
        auto facade = make(c.extension);
        std::vector<std::string> outcomes;
        facade->connectToPlatform([&] { outcomes.push_back("success"); }, [&] { outcomes.push_back("cancel"); },
                                  [&](const std::string& e) { outcomes.push_back("error:" + e); });
        // No event is sent and no answer given before this check, so the failure must come from
        // within the call itself.
        EXPECT_EQ(outcomes, std::vector<std::string>{c.expected});
        EXPECT_FALSE(facade->ConnectedToSocialPlatform());
    }
}

TEST_F(SocialFacadeTest, ExtensionCancelAndFailureEachReachTheirOwnCallbackOnce) {
    for (auto kind : {platform::SocialEvent::Kind::LoginCancelled, platform::SocialEvent::Kind::LoginFailed}) {
        ext = std::make_shared<ScriptedExtension::State>();
        auto facade = make();
        std::vector<std::string> outcomes;
        facade->connectToPlatform([&] { outcomes.push_back("success"); }, [&] { outcomes.push_back("cancel"); },
                                  [&](const std::string& e) { outcomes.push_back("error:" + e); });
        send(kind, "denied");
        // The second event finds the callbacks used up. Without that the outcome list would hold
        // two entries.
        send(kind, "denied");
        // The event carries the text "denied" both times, but just the error callback passes it
        // on; a cancel has no text.
        EXPECT_EQ(outcomes, std::vector<std::string>{kind == platform::SocialEvent::Kind::LoginCancelled
                                                         ? "cancel"
                                                         : "error:denied"});
    }
}

TEST_F(SocialFacadeTest, DisconnectEndsTheSession) {
    auto facade = make();
    logIn(*facade);
    facade->disconnect();
    EXPECT_FALSE(facade->ConnectedToSocialPlatform());
    EXPECT_FALSE(facade->fbID().has_value());
    // The log-in stored this flag as true. If it stayed set, the next start would find a wish to
    // connect that the player has ended.
    EXPECT_FALSE(facade->connectAtInitialization());
    EXPECT_EQ(ext->calls.back(), "logout");
    // Nothing is asked of the network once logged out.
    const size_t calls = graph->calls.size();
    facade->getFriends([](const std::vector<FriendVO>&) {});
    EXPECT_EQ(graph->calls.size(), calls);
}

TEST_F(SocialFacadeTest, ProfileCallbacksRunOnTheFirstAnswerLatestFirst) {
    auto facade = make();
    logIn(*facade);
    std::vector<std::string> order;
    facade->getMe(false, [&](const FriendVO& me) { order.push_back("first " + me.name); });
    facade->getMe(false, [&](const FriendVO&) {
        order.push_back("second");
        // The throwing callback runs first, so the other one is reached only if the facade catches
        // the exception and goes on with its list.
        throw std::runtime_error("a failing caller");
    });
    const size_t n = graph->calls.size();
    // One answer serves both waiting callbacks, in reverse order of their calls. The answer below
    // then finds nobody waiting, so the name "Changed" reaches no caller.
    graph->answer(n - 1, R"({"id":"77","name":"Ana","email":"a@b.c"})");
    graph->answer(n - 2, R"({"id":"77","name":"Changed"})");
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first Ana"}));
}

TEST_F(SocialFacadeTest, MissingReadPermissionsAreAskedInOrderAndAGrantFetchesTheProfile) {
    auto facade = make();
    logIn(*facade);
    std::vector<std::string> emails;
    // With true the facade first looks up which permissions it has. The callback must survive that
    // lookup and the permission dialog until the profile arrives.
    facade->getMe(true, [&](const FriendVO& me) { emails.push_back(me.email); });
    ASSERT_EQ(graph->calls.back().path, "/v2.0/me/permissions");
    // Email is granted and the birthday is not listed, so the birthday alone is asked for.
    graph->answer(graph->calls.size() - 1, R"({"data":[{"permission":"email","status":"granted"}]})");
    EXPECT_EQ(ext->calls.back(), "read user_birthday");
    // The grant itself brings no profile data; it sets off the /me request that follows.
    send(platform::SocialEvent::Kind::ReadPermissionGranted);
    ASSERT_EQ(graph->calls.back().path, "/me");
    graph->answer(graph->calls.size() - 1, R"({"id":"77","name":"Ana","email":"a@b.c"})");
    EXPECT_EQ(emails, std::vector<std::string>{"a@b.c"});
}

TEST_F(SocialFacadeTest, FriendsShareOneSlotAndBadAnswersGiveAnEmptyList) {
    auto facade = make();
    logIn(*facade);
    std::vector<std::string> got;
    facade->getFriends([&](const std::vector<FriendVO>& f) { got.push_back("all " + std::to_string(f.size())); });
    // This call takes over the slot of the one before, so the first caller is not called, not even
    // when the answer to its own request arrives.
    facade->getFriend("12", [&](const std::vector<FriendVO>& f) { got.push_back("one " + std::to_string(f.size())); });
    EXPECT_EQ(ext->calls.at(ext->calls.size() - 2), "friends id,name,gender,installed,picture 5000 0");
    EXPECT_EQ(ext->calls.back(), "graph /me/friends/12");
    // Of the three entries the one without an id is dropped, which leaves two. The mobile list
    // keeps friends who have not installed the game, such as Bo here.
    send(platform::SocialEvent::Kind::GraphRequestAnswered,
         R"({"data":[{"id":"12","name":"Bo","installed":false},{"name":"no id"},{"id":"13","picture":{"data":{"url":"p"}}}]})",
         "/me/friends");
    EXPECT_EQ(got, std::vector<std::string>{"one 2"});

    struct Case {
        const char* name;
        platform::SocialEvent::Kind kind;
        std::string text;
    };
    // Unreadable text and a failed request end alike, with an empty list, so the caller is not
    // left waiting.
    for (const auto& c : std::vector<Case>{{"unreadable", platform::SocialEvent::Kind::GraphRequestAnswered, "{not json"},
                                           {"failed", platform::SocialEvent::Kind::GraphRequestFailed, ""}}) {
        SCOPED_TRACE(c.name);
        got.clear();
        facade->getFriends([&](const std::vector<FriendVO>& f) { got.push_back("all " + std::to_string(f.size())); });
        send(c.kind, c.text, "/me/friends");
        EXPECT_EQ(got, std::vector<std::string>{"all 0"});
    }
}

TEST_F(SocialFacadeTest, RequestDialogResultsAreReadAndTheirIdsStored) {
    auto facade = make();
    logIn(*facade);
    struct Case {
        const char* name;
        std::string result;
        Ids recipients;
        std::string storedIds;
    };
    // A stored id is the request, an underscore and the recipient: request 9 to 1 and 2 gives
    // "9_1,9_2". The good result comes last because the store is kept between the cases and the
    // first two expect it untouched.
    const std::vector<Case> cases = {
        {"unreadable", "{oops", {}, "<absent>"},
        {"no to list", R"({"request":"9"})", {}, "<absent>"},
        {"two recipients", R"({"request":"9","to":["1","2"]})", {"1", "2"}, "9_1,9_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Ids> got;
        facade->performRequest("T", "C", "L", "M", Ids{"1", "2"}, Ids{"3", "4"}, std::nullopt,
                               [&](const std::optional<Ids>& r) { got.push_back(r.value_or(Ids{"<none>"})); });
        // The recipients are joined with a comma and a space, the suggested friends with a bare
        // comma. The C and L arguments do not appear in the dialog call.
        EXPECT_EQ(ext->calls.back(), "dialog M|T|1, 2|3,4");
        // The last argument marks the event as the result of a request dialog, so it goes to the
        // request that waits.
        send(platform::SocialEvent::Kind::DialogFinished, c.result, {}, true);
        EXPECT_EQ(got, std::vector<Ids>{c.recipients});
        EXPECT_EQ(stored(PlatformFacade::REQUEST_IDS_KEY), c.storedIds);
    }
}

TEST_F(SocialFacadeTest, ARequestWithoutADialogIsCancelled) {
    auto facade = make(false);
    int cancels = 0, completes = 0;
    // With neither an extension nor a development log-in there is nothing to show, so the cancel
    // comes within the call and nothing has to be played back.
    facade->performRequest("T", "C", "L", "M", Ids{"1"}, std::nullopt, std::nullopt,
                           [&](const std::optional<Ids>&) { ++completes; }, [&] { ++cancels; });
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(completes, 0);
}

TEST_F(SocialFacadeTest, TheDevelopmentRoadSendsRequestsThroughTheGraph) {
    auto facade = make(false);
    // Ends the test when the helper's own ASSERT fails; otherwise the lines below would index
    // calls that were not made.
    ASSERT_NO_FATAL_FAILURE(logInByDevelopmentToken(*facade));
    std::vector<std::string> outcomes;
    // Turns each result into one line: recipients 5 and 6 would read "complete:5;6;". A result
    // without a list reads "complete:", the same as an empty one.
    auto request = [&](std::optional<Ids> to, std::optional<Ids> suggested = std::nullopt,
                       std::optional<Ids> filters = std::nullopt) {
        facade->performRequest("T", "C", "L", "M", to, suggested, filters,
                               [&](const std::optional<Ids>& r) {
                                   std::string line = "complete:";
                                   for (const auto& id : r.value_or(Ids{})) line += id + ";";
                                   outcomes.push_back(line);
                               },
                               [&] { outcomes.push_back("cancel"); });
    };
    // Looks up the newest call each time it is used, so it must be asked again after each request
    // or answer instead of being kept in a variable.
    auto last = [&]() -> ScriptedGraph::Call& { return graph->calls.back(); };

    // Friends the game's screen chose: posted at once; the answer's recipients complete it and their ids are kept.
    request(Ids{"5", "6"});
    ASSERT_EQ(last().method + " " + last().path, "POST /me/apprequests");
    // The whole parameter set is compared, so C and L are shown to stay out of the post.
    EXPECT_EQ(last().params, (platform::GraphClient::Params{{"message", "M"}, {"title", "T"}, {"to", "5,6"}}));
    // The request was for 5 and 6, but the answer names 5 alone. The answer decides: one recipient
    // is reported and one id, "31_5", is stored.
    graph->answer(graph->calls.size() - 1, R"({"request":"31","to":["5"]})");
    EXPECT_EQ(outcomes, std::vector<std::string>{"complete:5;"});
    EXPECT_EQ(stored(PlatformFacade::REQUEST_IDS_KEY), "31_5");

    // A post with no answer did not go out: the caller hears a cancelled dialog.
    outcomes.clear();
    request(Ids{"5"});
    // An empty body stands for a post that got no answer.
    graph->answer(graph->calls.size() - 1, "");
    EXPECT_EQ(outcomes, std::vector<std::string>{"cancel"});

    // No friends given: the player confirms those the filters and suggestions leave, then it is posted to them.
    outcomes.clear();
    request(std::nullopt, Ids{"5", "7"}, Ids{"app_non_users"});
    ASSERT_EQ(last().method + " " + last().path, "GET /me/friends");
    // Friend 5 is suggested but has the game, which the filter app_non_users rules out; 8 passes
    // the filter but is not suggested; the last entry has no id. That leaves 7.
    graph->answer(graph->calls.size() - 1, R"({"data":[{"id":"5","name":"Bo","installed":true},
        {"id":"7","installed":false},{"id":"8","name":"Cy","installed":false},{"name":"no id"}]})");
    EXPECT_EQ(host->confirmations.back(), "T|M|<none>");
    // The post goes out with the player's confirmation and not before; until then the friends
    // request is the last call.
    host->confirmSend();
    ASSERT_EQ(last().method + " " + last().path, "POST /me/apprequests");
    EXPECT_EQ(last().params.at("to"), "7");
    graph->answer(graph->calls.size() - 1, R"({"request":"32","to":["7"]})");
    EXPECT_EQ(outcomes, std::vector<std::string>{"complete:7;"});

    // Declined, nobody to send to, or friends unreadable: cancelled, nothing posted.
    struct Case {
        const char* name;
        std::string friends;
        std::string shown;
    };
    // An empty friend list still brings up the confirmation, without names, and ends when it is
    // cancelled. An unreadable answer shows no confirmation and cancels by itself, which the empty
    // `shown` stands for.
    for (const auto& c : std::vector<Case>{{"declined", R"({"data":[{"id":"5","name":"Bo","installed":true}]})",
                                            "T|M|Bo"},
                                           {"nobody", R"({"data":[]})", "T|M|"},
                                           {"unreadable", "", ""}}) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        host->confirmations.clear();
        request(std::nullopt, std::nullopt, Ids{"app_users"});
        // Counted after the request, so the friends lookup is included. An unchanged count at the
        // end means no post followed.
        const size_t calls = graph->calls.size();
        graph->answer(calls - 1, c.friends);
        if (!c.shown.empty()) {
            EXPECT_EQ(host->confirmations, std::vector<std::string>{c.shown});
            host->confirmCancel();
        }
        EXPECT_EQ(graph->calls.size(), calls);
        EXPECT_EQ(outcomes, std::vector<std::string>{"cancel"});
    }

    // A newer request replaces an older one: the older's late answer reaches nobody.
    outcomes.clear();
    request(Ids{"5"});
    // The index is kept because the next request makes the older call no longer the last.
    const size_t older = graph->calls.size() - 1;
    request(Ids{"6"});
    // The older answer is a good one with a recipient, so silence here comes from the replacement
    // and not from a bad reply.
    graph->answer(older, R"({"request":"40","to":["5"]})");
    EXPECT_TRUE(outcomes.empty());
    graph->answer(graph->calls.size() - 1, R"({"request":"41","to":["6"]})");
    EXPECT_EQ(outcomes, std::vector<std::string>{"complete:6;"});
}

TEST_F(SocialFacadeTest, OnlyTheGamesOwnRequestsAreDeletedAndTheTokenStaysOutOfThePath) {
    ext->loggedIn = false;
    auto facade = make(false);
    ASSERT_NO_FATAL_FAILURE(logInByDevelopmentToken(*facade));
    facade->deleteAllFacebookRequest();
    ASSERT_EQ(graph->calls.back().path, "/me/apprequests");
    // Just the first entry qualifies. The second has the game's name but another application id,
    // so the id decides; the third names no application; the fourth has the right application, but
    // its id does not have the form of a request id and would change the path it is put into.
    graph->answer(graph->calls.size() - 1, R"({"data":[
        {"id":"100_77","application":{"id":"4242","name":"Other"}},
        {"id":"101_77","application":{"id":"9","name":"Zarrow"}},
        {"id":"102_77"},
        {"id":"../me","application":{"id":"4242"}}]})");
    std::vector<std::string> deletes;
    for (const auto& call : graph->calls)
        if (call.method == "DELETE") deletes.push_back(call.path);
    // The paths are compared whole, so a token added to the address would fail here as well.
    EXPECT_EQ(deletes, std::vector<std::string>{"/v2.1/100_77"});
}

TEST_F(SocialFacadeTest, TheFirstPostAsksPublishPermissionAndPostsReportTheActionsAnswer) {
    auto facade = make();
    logIn(*facade);
    std::vector<std::string> outcomes;
    auto post = [&](uint32_t level) {
        facade->openGraph(std::make_shared<OGEventWinLevel>(level), [&] { outcomes.push_back("done"); },
                          [&] { outcomes.push_back("error"); });
    };
    const size_t before = graph->calls.size();
    // The post is held back while the permission is asked, with the blocker up. The grant takes
    // the blocker down and releases the post, which is why the call count grows by exactly one.
    post(5);
    EXPECT_EQ(ext->calls.back(), "publish " + MobileFBPlatformFacade::PUBLISH_PERMISSIONS);
    EXPECT_TRUE(host->blockerShown);
    send(platform::SocialEvent::Kind::PublishPermissionGranted);
    EXPECT_FALSE(host->blockerShown);
    ASSERT_EQ(graph->calls.size(), before + 1);
    const auto& object = graph->calls.back();
    // Level 5 has a country row and no scene, so the object is a country. Its title "[Player] won"
    // is filled with the name from the profile answered in `logIn`.
    EXPECT_EQ(object.path, "/me/objects/zarrowgame:country");
    EXPECT_EQ(platform::ObjectValue::parse(object.params.at("object"))["title"], "Ana Lima won");
    EXPECT_EQ(object.params.at("privacy"), R"({"value":"EVERYONE"})");
    // A story takes two posts: the first creates the object, and the id in its answer is passed to
    // the second under the object type's name, here country=obj1.
    graph->answer(graph->calls.size() - 1, R"({"id":"obj1"})");
    EXPECT_EQ(graph->calls.back().path, "/me/zarrowgame:visit");
    EXPECT_EQ(graph->calls.back().params.at("country"), "obj1");
    // Creating the object is half the work; the caller hears "done" when the action's answer has
    // come as well.
    EXPECT_TRUE(outcomes.empty());
    graph->answer(graph->calls.size() - 1, R"({"id":"act1"})");
    EXPECT_EQ(outcomes, std::vector<std::string>{"done"});

    // Permission is kept: the second post goes straight out, and a refused object is a failure.
    post(5);
    // The count of blockers shown is still one, so the permission was not asked for a second time.
    EXPECT_EQ(host->blockers, 1);
    // An answer with an error and no id leaves nothing to build the action on, so the caller gets
    // the failure.
    graph->answer(graph->calls.size() - 1, R"({"error":{"message":"no"}})");
    EXPECT_EQ(outcomes.back(), "error");
}

TEST_F(SocialFacadeTest, ARefusedPublishPermissionFailsThePost) {
    auto facade = make();
    logIn(*facade);
    int errors = 0;
    facade->openGraph(std::make_shared<OGEventWinLevel>(3), [] {}, [&] { ++errors; });
    // The refusal must also end the post that was waiting for it, or its caller would hear
    // nothing. The permission stays unobtained.
    send(platform::SocialEvent::Kind::PublishPermissionRefused);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(facade->publishPermissionsObtained());
}

TEST_F(SocialFacadeTest, OfflinePostsFailAtOnceAndLoadNothing) {
    auto facade = make();
    host->network = false;
    // Without a story file in the host, the failure has to come before the facade needs one.
    host->details = nullptr;
    int errors = 0;
    facade->openGraph(std::make_shared<OGEventWinLevel>(3), [] {}, [&] { ++errors; });
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(graph->calls.empty());
}

TEST_F(SocialFacadeTest, StoryRowsArePickedByEventAndFilledWithTheName) {
    struct Case {
        const char* name;
        std::shared_ptr<IOGEvent> event;
        std::string path;
        std::string title;
        std::string description;
    };
    // Level 3 matches a scene and a country, and the scene is taken. Level 5 has a country without
    // a description, which gives an empty text. Lives are found by the object type of the ask row,
    // and level 7 matches nothing.
    const std::vector<Case> cases = {
        {"scene wins over country", std::make_shared<OGEventWinLevel>(3), "/me/objects/zarrowgame:scene",
         "Ana saw a scene", "Ana and Ana"},
        {"country only, no description", std::make_shared<OGEventWinLevel>(5), "/me/objects/zarrowgame:country",
         "Ana won", ""},
        {"ask for lives", std::make_shared<OGEventAskFriend>(OGEventAskFriend::SEND_ME_LIVES),
         "/me/objects/zarrowgame:lives", "Lives for Ana", ""},
        {"no row", std::make_shared<OGEventWinLevel>(7), "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The graph is shared by the cases, so it is emptied to let each one read its call at
        // index 0.
        graph->calls.clear();
        GameAction action("77", "Ana", graph, "zarrowgame");
        std::vector<bool> done;
        action.callOpenGraph(*c.event, details, [&](bool ok) { done.push_back(ok); });
        if (c.path.empty()) {
            EXPECT_TRUE(graph->calls.empty());
            // Having no row for an event counts as success: there was nothing to post, and the
            // caller is told at once.
            EXPECT_EQ(done, std::vector<bool>{true});
            continue;
        }
        ASSERT_EQ(graph->calls.size(), 1u);
        EXPECT_EQ(graph->calls[0].path, c.path);
        const auto object = platform::ObjectValue::parse(graph->calls[0].params.at("object"));
        EXPECT_EQ(object["title"], c.title);
        EXPECT_EQ(object["description"], c.description);
    }
}

TEST_F(SocialFacadeTest, TheStoryFileLoadsOnceAndAFailedLoadIsTriedAgain) {
    const auto file = stores.dir().path() / "actions.xml";
    std::string url = (stores.dir().path() / "missing.xml").string();
    // The loader asks this function for the address on each try, and `url` is captured by
    // reference. Changing the variable therefore steers the next load.
    ActionsDetails loading([&](const std::string&) { return url; });
    auto frames = [] {
        // Loading runs through the HTTP client and the loader queue and moves on when they are
        // polled. A few rounds give each of them time to hand over to the other.
        for (int i = 0; i < 5; ++i) {
            platform::HttpClient::i().poll();
            platform::LoaderQueue::pollAll();
        }
    };
    std::vector<std::string> outcomes;
    loading.initIfNecessary([&] { outcomes.push_back("ready"); }, [&](const std::string&) { outcomes.push_back("error"); });
    frames();
    EXPECT_EQ(outcomes, std::vector<std::string>{"error"});
    // A failure must leave the file unloaded, since a loaded one is not fetched again and the
    // retry below would be skipped.
    EXPECT_FALSE(loading.loaded());

    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before the load starts.
    std::ofstream(file) << ACTIONS;
    url = file.string();
    loading.initIfNecessary([&] { outcomes.push_back("ready"); }, [&](const std::string&) { outcomes.push_back("error"); });
    frames();
    EXPECT_EQ(outcomes.back(), "ready");
    EXPECT_TRUE(loading.hasScene(3));
    // A load from here would fail. "again" arrives without any polling, which shows that the data
    // already in memory is used and the address is not read.
    url = "never loaded";
    loading.initIfNecessary([&] { outcomes.push_back("again"); }, nullptr);
    EXPECT_EQ(outcomes.back(), "again");
}

TEST_F(SocialFacadeTest, TheGraphClientKeepsTheTokenInAHeaderAndTakesOnlySafeAddresses) {
    // Plain http is refused for a remote host, and the factory gives null. It is accepted for the
    // local machine, where a test server runs; https is accepted for the remote host.
    EXPECT_EQ(platform::HttpGraphClient::at("http://graph.example.com"), nullptr);
    EXPECT_NE(platform::HttpGraphClient::at("http://127.0.0.1:8080/graph"), nullptr);
    auto client = platform::HttpGraphClient::at("https://graph.example.com/");
    ASSERT_NE(client, nullptr);
    auto scripted = std::make_unique<platform::ScriptedHttpClient>();
    // Ownership goes to the installed client in the next statement. This raw pointer stays usable
    // until the previous client is put back at the end.
    auto* http = scripted.get();
    auto previous = platform::HttpClient::install(std::move(scripted));
    client->init("SECRET", "1", false);
    std::optional<platform::ObjectValue> got;
    client->get("/me/friends", {{"fields", "id,name"}, {"limit", "5"}}, [&](const auto& a) { got = a; });
    client->remove("/v2.1/100_7", nullptr);
    ASSERT_EQ(http->requestCount(), 2u);
    // The trailing slash of the base address does not double up with the path, and the comma in
    // "id,name" is encoded as %2C.
    EXPECT_EQ(http->request(0).url, "https://graph.example.com/me/friends?fields=id%2Cname&limit=5");
    EXPECT_EQ(http->request(0).headers, std::vector<std::string>{"Authorization: Bearer SECRET"});
    EXPECT_EQ(http->request(1).method, platform::HttpRequest::Method::Delete);
    // The delete request is checked too, since a token in its address would not show in the first
    // comparison.
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(http->request(i).url.find("SECRET"), std::string::npos);
    http->answer(0, R"({"data":[]})");
    // The scripted answer is handed over while polling, so `got` is still empty before this call.
    http->poll();
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE((*got)["data"].is_array());
    // The HTTP client is shared by the whole process, so the one found at the start goes back for
    // the tests that follow.
    platform::HttpClient::install(std::move(previous));
}

// The web page's bridge, recording its calls and keeping its callbacks.
class ScriptedBridge : public platform::ScriptBridge {
public:
    std::vector<std::string> calls;
    std::map<std::string, Callback> callbacks;
    void call(const std::string& function, const std::vector<std::string>& args) override {
        // Records the first argument alone, so a check on `calls` says nothing about further ones.
        calls.push_back(function + " " + (args.empty() ? "" : args[0]));
    }
    void addCallback(const std::string& name, Callback callback) override { callbacks[name] = std::move(callback); }
};

TEST_F(SocialFacadeTest, TheWebFacadeListsPlayersOnlyAndLetsThePageGrantAndDelete) {
    auto bridge = std::make_shared<ScriptedBridge>();
    platform::ObjectValue dialogFields;
    std::function<void(const std::string&)> dialogDone;
    auto web = std::make_shared<WebFBPlatformFacade>(
        "WEB", "77", nullptr, graph, bridge,
        [&](const platform::ObjectValue& fields, std::function<void(const std::string&)> done) {
            // Keeps the dialog open: the facade gets its result when the test calls `dialogDone`.
            dialogFields = fields;
            dialogDone = std::move(done);
        },
        host);
    // The web facade gets its token and user id on construction, so it is connected with no log-in
    // call or event.
    EXPECT_TRUE(web->ConnectedToSocialPlatform());
    EXPECT_EQ(graph->token, "WEB");

    std::vector<size_t> all, one;
    web->getFriends([&](const std::vector<FriendVO>& f) { all.push_back(f.size()); });
    EXPECT_EQ(graph->calls.back().path, "/77/friends");
    // Just friends known to have the game are listed: 2 says it is not installed and 3 does not
    // say, so one of three remains.
    graph->answer(graph->calls.size() - 1, R"({"data":[{"id":"1","installed":true},{"id":"2","installed":false},{"id":"3"}]})");
    web->getFriend("1", [&](const std::vector<FriendVO>& f) { one.push_back(f.size()); });
    graph->answer(graph->calls.size() - 1, R"({"data":[{"id":"1","installed":true}]})");
    // The same call is answered twice on purpose. Its callback is not cleared after use and runs
    // again, while the list for all friends gets no second entry.
    graph->answer(graph->calls.size() - 1, R"({"data":[{"id":"1","installed":true}]})");
    EXPECT_EQ(all, std::vector<size_t>{1});
    EXPECT_EQ(one, (std::vector<size_t>{1, 1})) << "the one-friend slot stays set";

    std::vector<std::string> emails;
    web->getMe(true, [&](const FriendVO& me) { emails.push_back(me.email); });
    // No permission is granted, so both are asked of the page in one call, unlike the mobile
    // facade, which asks for them one by one.
    graph->answer(graph->calls.size() - 1, R"({"data":[]})");
    EXPECT_EQ(bridge->calls.back(), "requestExtraPermissions user_birthday,email");
    // The page answers through the callback the facade registered under this name, giving the
    // email first and the birthday second.
    bridge->callbacks.at("ZarrowGame_onExtraPermissions")({"page@b.c", "01/01/1990"});
    graph->answer(graph->calls.size() - 1, R"({"id":"77","name":"Ana","email":"graph@b.c"})");
    // The email from the page wins over the different one in the graph's profile.
    EXPECT_EQ(emails, std::vector<std::string>{"page@b.c"});

    std::vector<Ids> got;
    web->performRequest("T", "C", "L", "M", Ids{"1", "2"}, std::nullopt, Ids{"app_non_users"},
                        [&](const std::optional<Ids>& r) { got.push_back(r.value_or(Ids{})); });
    EXPECT_EQ(dialogFields["method"], "apprequests");
    EXPECT_EQ(dialogFields["to"], "1, 2");
    EXPECT_EQ(dialogFields["filters"][0], "app_non_users");
    // The dialog's answer is read like the mobile one: recipient 1 is reported, and "5_1" is
    // stored under the shared key.
    dialogDone(R"({"request":"5","to":["1"]})");
    EXPECT_EQ(got, std::vector<Ids>{Ids{"1"}});
    EXPECT_EQ(stored(PlatformFacade::REQUEST_IDS_KEY), "5_1");

    web->deleteAllFacebookRequest();
    graph->answer(graph->calls.size() - 1, R"({"data":[{"id":"5_1","application":{"id":"4242"}},{"id":"6_1","application":{"id":"1"}}]})");
    // The graph lists the requests, but the page does the deleting. 6_1 belongs to application 1
    // and is passed over.
    EXPECT_EQ(bridge->calls.back(), "deleteZarrowRequests /v2.1/5_1");
}

} // namespace
