/*
 * Checks how SimpleUsersAuthenticator registers a device account, connects with it later and
 * reacts to each kind of refusal. The name lies in the key-value store and the password in the
 * encrypted one. A login only queues an attempt in ScriptedBackend; the test then accepts or
 * refuses it, which fills clients or errors or makes the authenticator queue a follow-up attempt.
 * An attempt's path tells whether it registers or connects.
 */
#include "logic/concrete/offline/entities/Account.h"
#include "logic/concrete/pio/authenticators/SimpleUsersAuthenticator.h"
#include "platform/core/ResetRegistry.h"

#include "LogicTest.h"
#include "ScriptedBackend.h"

using namespace zarrow;
using platform::BackendError;
using Kind = platform::BackendError::Kind;

namespace {

class Authenticator : public LogicTest {
protected:
    Authenticator() {
        auto scripted = std::make_unique<ScriptedBackend>();
        // The pointer is taken before the move, because Backend::install then owns the object. It
        // is only borrowed and must not be used after the backend is replaced.
        backend = scripted.get();
        platform::Backend::install(std::move(scripted));
    }
    // Resets the global state, so the scripted backend does not stay installed for the next test.
    ~Authenticator() override { platform::ResetRegistry::resetAll(); }

    // Returns before there is a result; the vectors change only after the backend has answered,
    // and they collect over several logins.
    void logIn() {
        auth.authenticatePlayer([this](auto client) { clients.push_back(client); },
                                [this](const BackendError& e) { errors.push_back(e); });
    }
    std::string storedName() { return stores.kv().get("userName").get<std::string>(); }
    std::string storedPassword() {
        auto bytes = stores.encrypted().getItem("password");
        // An empty string stands for no stored password.
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }

    ScriptedBackend* backend = nullptr;
    SimpleUsersAuthenticator auth{nullptr, "mobile"};
    std::vector<std::shared_ptr<platform::BackendClient>> clients;
    std::vector<BackendError> errors;
};

} // namespace

TEST_F(Authenticator, FirstStartRegistersTheNameMadeForTheAnalyticsAndStoresThePairFirst) {
    // Asking for the id before any login already creates the name; the registration must use the
    // same one, or the analytics and the backend would know two users.
    const std::string name = auth.getUserID();
    EXPECT_EQ(name.size(), 36u);
    EXPECT_EQ(auth.getUserID(), name);
    logIn();
    ASSERT_EQ(backend->logIns.size(), 1u);
    const auto& attempt = backend->logIns.front();
    EXPECT_EQ(attempt.path, "register");
    EXPECT_EQ(attempt.login.userName, name);
    EXPECT_EQ(attempt.login.segments, (std::vector<std::string>{"version:1.65", "platform:android"}));
    // Sealed before the backend answers: a registration it took is never lost with its answer.
    EXPECT_EQ(storedPassword(), attempt.login.password);
    backend->acceptLogIn();
    EXPECT_EQ(clients.size(), 1u);
    EXPECT_EQ(storedName(), name);
}

TEST_F(Authenticator, LaterStartsConnectWithTheStoredPair) {
    logIn();
    // Answering takes the attempt off the queue and returns it, so the next login can be compared
    // with it and is again the only one waiting.
    const auto first = backend->acceptLogIn();
    stores.restart();
    logIn();
    ASSERT_EQ(backend->logIns.size(), 1u);
    EXPECT_EQ(backend->logIns.front().path, "connect");
    EXPECT_EQ(backend->logIns.front().login.userName, first.login.userName);
    EXPECT_EQ(backend->logIns.front().login.password, first.login.password);
}

TEST_F(Authenticator, AnUnknownUserRegistersTheSamePairAgain) {
    logIn();
    const auto first = backend->acceptLogIn();
    logIn();
    // The stored pair was fine but the backend does not have it. The refusal leads straight to a
    // registration with the same pair, without a second call to logIn().
    backend->refuseLogIn(Kind::UnknownUser);
    ASSERT_EQ(backend->logIns.size(), 1u);
    EXPECT_EQ(backend->logIns.front().path, "register");
    EXPECT_EQ(backend->logIns.front().login.userName, first.login.userName);
    EXPECT_EQ(backend->logIns.front().login.password, first.login.password);
    backend->acceptLogIn();
    EXPECT_EQ(storedName(), first.login.userName);
    EXPECT_EQ(storedPassword(), first.login.password);
}

TEST_F(Authenticator, AWrongPasswordKeepsTheOldPairAsideBeforeANewOne) {
    logIn();
    const auto first = backend->acceptLogIn();
    logIn();
    // Here the name exists with another password, so registering it again could not help; a new
    // name and password are made.
    backend->refuseLogIn(Kind::InvalidPassword);
    ASSERT_EQ(backend->logIns.size(), 1u);
    // A copy, because the answer below removes the attempt from the queue.
    const auto second = backend->logIns.front();
    EXPECT_EQ(second.path, "register");
    EXPECT_NE(second.login.userName, first.login.userName);
    EXPECT_NE(second.login.password, first.login.password);
    backend->acceptLogIn();
    EXPECT_EQ(storedName(), second.login.userName);

    size_t kept = 0;
    auto query = stores.db().query("SELECT key FROM encrypted");
    std::vector<std::string> keys;
    while (query.step()) keys.push_back(query.text(0));
    // All keys are collected first, so no item is fetched while the query is still being stepped
    // through.
    for (const std::string& key : keys) {
        // Position 0 makes this a prefix test; the rest of the key is not known here, which is why
        // the table is searched.
        if (key.rfind(SimpleUsersAuthenticator::SET_ASIDE_PREFIX + ".", 0) != 0) continue;
        const auto bytes = stores.encrypted().getItem(key);
        const auto pair = platform::ObjectValue::parse(bytes->begin(), bytes->end());
        EXPECT_EQ(pair["userName"], first.login.userName);
        EXPECT_EQ(pair["password"], first.login.password);
        ++kept;
    }
    // Exactly one pair is set aside: the refused one and not also its replacement.
    EXPECT_EQ(kept, 1u);
}

TEST_F(Authenticator, RefusalsAndFailures) {
    // A name the backend refuses at registration gives way to one new random pair; a second refusal is reported.
    logIn();
    const auto first = backend->refuseLogIn(Kind::Refused);
    ASSERT_EQ(backend->logIns.size(), 1u);
    EXPECT_NE(backend->logIns.front().login.userName, first.login.userName);
    // The retry is limited to one, so a backend that refuses every name cannot cause an endless
    // series of registrations. Only this second refusal reaches the error callback.
    backend->refuseLogIn(Kind::Refused);
    EXPECT_TRUE(backend->logIns.empty());
    ASSERT_EQ(errors.size(), 1u);

    // Any other failure leaves the stored pair for the next attempt.
    const std::string name = storedName();
    const std::string password = storedPassword();
    logIn();
    // A network failure says nothing about the pair, so it is neither replaced nor registered
    // anew, and the error count goes from 1 to 2.
    backend->refuseLogIn(Kind::Network);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(storedName(), name);
    EXPECT_EQ(storedPassword(), password);
    EXPECT_TRUE(clients.empty());
}

TEST_F(Authenticator, APasswordLeftInTheClearMovesIntoTheSealedStore) {
    // An old store with both values in the key-value store. They form a complete pair, so the
    // login connects and does not register.
    stores.kv().set("userName", "OLD-NAME");
    stores.kv().set("password", "OLD-PASSWORD-1234");
    stores.kv().flush();
    logIn();
    ASSERT_EQ(backend->logIns.size(), 1u);
    EXPECT_EQ(backend->logIns.front().path, "connect");
    EXPECT_EQ(backend->logIns.front().login.password, "OLD-PASSWORD-1234");
    // The clear copy is gone as soon as the login has started, before the backend answers.
    EXPECT_TRUE(stores.kv().get("password").is_null());
    // The restart shows that the removal was written to disk and not just made in memory.
    stores.restart();
    EXPECT_TRUE(stores.kv().get("password").is_null());
    EXPECT_EQ(storedPassword(), "OLD-PASSWORD-1234");
}

TEST_F(Authenticator, TheDebugEraseKeepsTheDeviceAccount) {
    logIn();
    const auto first = backend->acceptLogIn();
    // Erasing the game data spares name and password; without them the next login would have to
    // register a new user.
    Account().eraseData();
    logIn();
    ASSERT_EQ(backend->logIns.size(), 1u);
    EXPECT_EQ(backend->logIns.front().path, "connect");
    EXPECT_EQ(backend->logIns.front().login.userName, first.login.userName);
    EXPECT_EQ(backend->logIns.front().login.password, first.login.password);
}

TEST_F(Authenticator, TheBaseNamesEveryMethodItLacks) {
    // The base class can be created, so a method that a subclass leaves out shows up only when it
    // is called, as a logic_error naming that method.
    PIOAuthenticator base;
    const std::string prefix = "[object PIOAuthenticator] must implement method ";
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"authenticate()", [&] { base.authenticatePlayer(nullptr, nullptr); }},
        {"canCreateFacade()", [&] { base.canCreateFacade(); }},
        {"createPlatformFacade()", [&] { base.createPlatformFacade(nullptr); }},
        {"getDeviceType()", [&] { base.getDeviceType(); }},
        {"getUserID()", [&] { base.getUserID(); }},
    };
    for (const auto& [method, call] : cases) {
        try {
            call();
            // Reached only if the call returns normally; without it a method that does not throw
            // would pass unnoticed.
            ADD_FAILURE() << method;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(e.what(), prefix + method);
        }
    }
}
