/*
 * Logs players in with a social network's token against a scripted backend, and falls back to a
 * development helper when the page brings no token. The fixture installs its fakes as process-wide
 * instances, builds an authenticator from page parameters, and gathers the clients and errors that
 * come back. A social log-in stays queued until a test accepts or refuses it, so a test can look
 * at the state in between and settle the answers oldest first. The helper's route goes through a
 * sealed token that the graph has to confirm, then through a token file that is picked by hand.
 */
#include "Constants.h"
#include "DynamicCache/PIOCDNPathResolver.h"
#include "DynamicCache/PathResolver.h"
#include "logic/concrete/pio/PIOLogicFacade.h"
#include "logic/concrete/pio/authenticators/DevelopmentAuthenticatorHelper.h"
#include "logic/concrete/pio/authenticators/FacebookAuthenticator.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/UrlOpener.h"
#include "services/GameServices.h"

#include "LogicTest.h"
#include "ScriptedBackend.h"
#include "SocialScripts.h"

#include <deque>
#include <fstream>

using namespace zarrow;
using platform::BackendError;
using Kind = platform::BackendError::Kind;

namespace {

// The scripted backend with the social log-in: each waits until the test settles it.
class SocialBackend : public ScriptedBackend {
public:
    // Both callbacks are kept because the test decides the outcome later; settling takes the whole
    // entry out, so one log-in cannot be both accepted and refused.
    struct SocialLogIn {
        SocialLogin login;
        SocialClientCallback onOk;
        ErrorCallback onError;
    };
    std::deque<SocialLogIn> socialLogIns;

    // Calls nothing back here: the caller returns first, and its answer comes when a test takes
    // the entry from the queue.
    void connectSocial(const SocialLogin& login, SocialClientCallback onOk, ErrorCallback onError) override {
        socialLogIns.push_back({login, std::move(onOk), std::move(onError)});
    }
    // Settles the oldest waiting log-in. `socialId` is the backend's word on who holds the token,
    // independent of the page's parameters. The entry has left the queue before `onOk` runs, so a
    // callback may start another log-in. The returned request lets a test check which token was
    // sent.
    SocialLogin acceptSocial(const std::string& userId, const std::string& socialId) {
        SocialLogIn next = takeSocial();
        next.onOk(std::make_shared<Client>(*this, userId), socialId);
        return next.login;
    }
    SocialLogin refuseSocial(Kind kind) {
        SocialLogIn next = takeSocial();
        next.onError({kind, "refused"});
        return next.login;
    }

private:
    // Throws on an empty queue, since `front()` on an empty deque is undefined; a test that
    // settles too much then fails with a clear message.
    SocialLogIn takeSocial() {
        if (socialLogIns.empty()) throw std::logic_error("no social log-in waits");
        SocialLogIn next = std::move(socialLogIns.front());
        socialLogIns.pop_front();
        return next;
    }
};

class WebAuthenticator : public LogicTest {
protected:
    // The raw pointers are taken before the moves, because a moved-from unique_ptr is empty. They
    // are borrowed: the objects belong to the installed instances from here on.
    WebAuthenticator() {
        auto scripted = std::make_unique<SocialBackend>();
        backend = scripted.get();
        platform::Backend::install(std::move(scripted));
        auto links = std::make_unique<platform::UrlOpenerScripted>();
        opened = links.get();
        platform::UrlOpener::install(std::move(links));
    }
    // A destructor's body runs before the members are destroyed, so the lists that the callbacks
    // write to still exist during the reset.
    ~WebAuthenticator() override { platform::ResetRegistry::resetAll(); }

    // A page with these parameters; the development helper picks the file `picked` holds when asked.
    std::shared_ptr<FacebookAuthenticator> make(std::map<std::string, std::string> parameters,
                                                bool insideSocialNetwork = true) {
        FacebookAuthenticator::WebPage page;
        page.parameters = std::move(parameters);
        page.insideSocialNetwork = insideSocialNetwork;
        page.graph = graph;
        // The picker reads `picked` when it is asked, not when the helper is built. It holds a
        // bare `this`, so the authenticator must not be used after the fixture is gone.
        auto helper = std::make_unique<DevelopmentAuthenticatorHelper>(
            devGraph,
            [this](auto onPicked) {
                ++picks;
                onPicked(picked);
            },
            TOKEN_PAGE);
        // The second argument is what the authenticator runs to switch content to the file store;
        // the counter shows whether it ran, as the resolver it installs is process-wide.
        return std::make_shared<FacebookAuthenticator>(
            std::move(page),
            [this](std::shared_ptr<platform::BackendClient> client) {
                ++fileStoreUses;
                PathResolver::install(std::make_unique<PIOCDNPathResolver>(std::make_shared<BackendFileStore>(client)));
            },
            std::move(helper));
    }
    // Appends to both lists, so a test that logs in repeatedly has to clear them before it counts
    // again.
    void logIn(PIOAuthenticator& auth) {
        auth.authenticatePlayer([this](auto client) { clients.push_back(client); },
                                [this](const BackendError& e) { errors.push_back(e); });
    }
    // The temporary stream closes at the end of its statement, so the file is complete when the
    // path is returned. Binary mode keeps "\r\n" as written, and a second call replaces the first
    // one's text.
    std::filesystem::path tokenFile(const std::string& text) {
        const auto path = stores.dir().path() / "token.txt";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // An empty optional means that nothing is stored, which differs from a stored empty text.
    std::optional<std::string> sealedToken() {
        auto bytes = stores.encrypted().getItem(DevelopmentAuthenticatorHelper::SAVED_TOKEN_KEY);
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    }
    // Writes under the helper's own key, so a test can start as if an earlier log-in had left a
    // token.
    void sealToken(const std::string& token) {
        stores.encrypted().setItem(DevelopmentAuthenticatorHelper::SAVED_TOKEN_KEY,
                                   {reinterpret_cast<const uint8_t*>(token.data()), token.size()});
    }

    static inline const std::string TOKEN_PAGE = "https://developers.social.test/tools/token";
    SocialBackend* backend = nullptr;
    platform::UrlOpenerScripted* opened = nullptr;
    std::shared_ptr<ScriptedGraph> graph = std::make_shared<ScriptedGraph>();
    // Kept apart from `graph` so that a test can tell the helper's calls from those made with the
    // page's token.
    std::shared_ptr<ScriptedGraph> devGraph = std::make_shared<ScriptedGraph>();
    // Empty stands for a pick that was cancelled.
    std::optional<std::filesystem::path> picked;
    int picks = 0;
    int fileStoreUses = 0;
    std::vector<std::shared_ptr<platform::BackendClient>> clients;
    std::vector<BackendError> errors;
};

} // namespace

// The page claims user 666 while the backend answers with social id 77, so the room must be "fb" +
// "77" = "fb77". The account id "user-7" goes to getUserID and the social id to fbID.
TEST_F(WebAuthenticator, TheWorkerJoinsTheRoomOfTheHolderTheBackendNamesNotThePagesClaim) {
    auto auth = make({{"access_token", "PAGE-TOKEN"}, {"user_id", "666"}});
    EXPECT_FALSE(auth->canCreateFacade());
    EXPECT_EQ(auth->getDeviceType(), "facebook");
    EXPECT_EQ(auth->getUserID(), "");
    auto worker = std::make_shared<PIOLogicFacade>(auth, nullptr);
    worker->init(nullptr, nullptr);

    ASSERT_EQ(backend->socialLogIns.size(), 1u);
    EXPECT_TRUE(backend->logIns.empty()) << "no device account";
    const auto login = backend->acceptSocial("user-7", "77");
    EXPECT_EQ(login.accessToken, "PAGE-TOKEN");
    EXPECT_EQ(login.gameId, Constants::GAME_ID());
    EXPECT_EQ(login.segments, (std::vector<std::string>{"version:1.65", "platform:android"}));

    // The join is already queued here: accepting the log-in runs the worker on to its next request
    // before it returns.
    ASSERT_EQ(backend->joins.size(), 1u);
    EXPECT_EQ(backend->joins.front().roomId, "fb77");
    EXPECT_EQ(backend->joins.front().joinData.at("device"), "facebook");
    EXPECT_EQ(worker->getUserID(), "user-7");
    auto facade = PlatformFacade::of(worker.get());
    EXPECT_TRUE(facade->ConnectedToSocialPlatform());
    EXPECT_EQ(facade->fbID(), std::optional<std::string>("77"));
    EXPECT_EQ(graph->token, "PAGE-TOKEN") << "the graph carries the token in its header";
    EXPECT_EQ(devGraph->calls.size(), 0u);
    EXPECT_EQ(picks, 0);
}

TEST_F(WebAuthenticator, ContentComesFromTheFileStoreOnlyInsideTheSocialNetworksPage) {
    const std::string descriptor = "content/v1.65/descriptor.xml";
    for (const bool inside : {false, true}) {
        SCOPED_TRACE(inside ? "inside" : "outside");
        // Both rounds share the one installed resolver, so it is cleared first; otherwise a round
        // could see what an earlier one installed.
        PathResolver::install(nullptr);
        auto auth = make({{"access_token", "T"}}, inside);
        logIn(*auth);
        backend->acceptSocial("user-7", "77");
        ASSERT_EQ(clients.size(), 1u);
        EXPECT_EQ(fileStoreUses, inside ? 1 : 0);
        EXPECT_EQ(PathResolver::i().getPath(descriptor),
                  inside ? "https://files.test/ZarrowProd/" + descriptor : descriptor);
        // Each round expects exactly one client and its own count of uses, so both start again
        // from nothing.
        clients.clear();
        fileStoreUses = 0;
    }
}

TEST_F(WebAuthenticator, ARefusedTokenIsReportedAndLeavesNoHolderBehind) {
    auto auth = make({{"access_token", "STALE"}});
    logIn(*auth);
    backend->refuseSocial(Kind::Security);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].kind, Kind::Security);
    EXPECT_TRUE(clients.empty());
    EXPECT_EQ(fileStoreUses, 0);
    EXPECT_EQ(auth->getUserID(), "");
    EXPECT_THROW(auth->createPlatformFacade(nullptr), std::logic_error);

    // An answer to an abandoned log-in is not taken for the next one's.
    logIn(*auth);
    // Starts a second log-in while the first still waits. The answers are settled oldest first:
    // "user-old" belongs to the superseded log-in and yields no client, then "user-new" is taken.
    logIn(*auth);
    backend->acceptSocial("user-old", "1");
    EXPECT_TRUE(clients.empty());
    backend->acceptSocial("user-new", "2");
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_EQ(auth->getUserID(), "user-new");
}

TEST_F(WebAuthenticator, WithoutAPageTokenASavedTokenTheGraphStillKnowsServes) {
    sealToken("SAVED-TOKEN");
    auto auth = make({});
    logIn(*auth);
    ASSERT_EQ(devGraph->calls.size(), 1u);
    EXPECT_EQ(devGraph->paths(), std::vector<std::string>{"GET /me"});
    EXPECT_EQ(devGraph->token, "SAVED-TOKEN");
    EXPECT_TRUE(backend->socialLogIns.empty()) << "not before the graph confirms it";
    // Once the graph answers with an id, the saved token goes on to the backend; no file is picked
    // and no page is opened.
    devGraph->answer(0, R"({"id":"77"})");
    ASSERT_EQ(backend->socialLogIns.size(), 1u);
    EXPECT_EQ(backend->acceptSocial("user-7", "77").accessToken, "SAVED-TOKEN");
    EXPECT_EQ(picks, 0);
    EXPECT_TRUE(opened->opened().empty());
}

TEST_F(WebAuthenticator, AnUnconfirmedOrMissingTokenOpensTheTokenPageAndTakesThePickedFile) {
    struct Case {
        const char* name;
        std::optional<std::string> saved;
        std::string graphAnswer; // "" : no answer
    };
    for (const Case& c : {Case{"none saved", std::nullopt, ""}, Case{"the graph refuses it", "OLD", R"({"error":{}})"},
                          Case{"the graph gives no answer", "OLD", ""}}) {
        SCOPED_TRACE(c.name);
        // The round before sealed the token it had picked, which would otherwise be the saved one
        // here.
        stores.encrypted().removeItem(DevelopmentAuthenticatorHelper::SAVED_TOKEN_KEY);
        if (c.saved) sealToken(*c.saved);
        // The blanks and the line end around the token are trimmed, while the characters inside
        // it, such as "_" and "|", stay.
        picked = tokenFile("  NEW-TOKEN_1.x|y\r\n");
        // An empty parameter counts as no token, just like a missing one.
        auto auth = make({{"access_token", ""}});
        logIn(*auth);
        // The graph keeps its calls from earlier rounds, so the newest is addressed by the last
        // index. With nothing saved there is no call to answer.
        if (c.saved) devGraph->answer(devGraph->calls.size() - 1, c.graphAnswer);
        EXPECT_EQ(opened->opened().back(), TOKEN_PAGE);
        ASSERT_EQ(backend->socialLogIns.size(), 1u);
        EXPECT_EQ(backend->acceptSocial("user-7", "77").accessToken, "NEW-TOKEN_1.x|y");
        EXPECT_EQ(sealedToken(), "NEW-TOKEN_1.x|y");
        EXPECT_TRUE(errors.empty());
    }
    EXPECT_EQ(picks, 3);

    // Sealed: the database never holds the token's text.
    auto query = stores.db().query("SELECT box FROM encrypted");
    while (query.step()) {
        const auto box = query.blob(0);
        EXPECT_EQ(std::string(box.begin(), box.end()).find("NEW-TOKEN"), std::string::npos);
    }
}

TEST_F(WebAuthenticator, APickThatGivesNoTokenFailsTheLogInAndSavesNothing) {
    struct Case {
        const char* name;
        std::optional<std::string> text; // none: the developer cancels
        std::string error;
    };
    // The error texts are compared whole, so neither the file's content nor its directory can slip
    // into them. The control character's escape ends before the X, which is no hex digit. The
    // large file has 4096 + 1 = 4097 bytes, one beyond the limit.
    const std::vector<Case> cases = {
        {"cancelled", std::nullopt, "no access token: no token file was picked"},
        {"blank", " \n\t", "token file token.txt: holds no access token"},
        {"two words", "SECRET-A SECRET-B", "token file token.txt: holds no access token"},
        {"a control character", std::string("SECRET\x01X"), "token file token.txt: holds no access token"},
        {"too large", std::string(DevelopmentAuthenticatorHelper::MAX_TOKEN_FILE_BYTES + 1, 'S'),
         "token file token.txt: larger than 4096 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picked = c.text ? std::optional(tokenFile(*c.text)) : std::nullopt;
        errors.clear();
        auto auth = make({});
        logIn(*auth);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].kind, Kind::Config);
        EXPECT_EQ(errors[0].message, c.error);
        EXPECT_TRUE(backend->socialLogIns.empty());
        EXPECT_EQ(sealedToken(), std::nullopt);
    }
    // A path that was picked but does not exist fails differently from a cancelled pick, which
    // gives no path at all.
    picked = stores.dir().path() / "missing.txt";
    errors.clear();
    auto auth = make({});
    logIn(*auth);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "token file missing.txt: cannot be read");
}
