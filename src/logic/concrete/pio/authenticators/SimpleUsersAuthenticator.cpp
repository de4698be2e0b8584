/*
 * Logs the device in with a random name and password kept locally, creating the pair on first use.
 * The name lives in the key-value store and the password in the sealed store. authenticatePlayer()
 * connects with a stored pair or registers a new one; depending on the error, a failed connect
 * registers the same pair again, moves to a new identity or is reported. The paths end in
 * succeed() or failWith(), which clear both callbacks, and answers from an older attempt are
 * dropped by comparing numbers with m_attempt.
 */
#include "logic/concrete/pio/authenticators/SimpleUsersAuthenticator.h"

#include "Constants.h"
#include "foundation/StringUtil.h"
#include "logic/concrete/platform/MobileFBPlatformFacade.h"
#include "logic/concrete/pio/PlayerInsights.h"
#include "platform/core/Clock.h"
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/KeyValueStore.h"
#include "platform/object/ObjectValue.h"

namespace zarrow {

using platform::BackendError;

namespace {

platform::KeyValueStore& keyValues() { return platform::KeyValueStore::getLocal("Zarrow"); }

// A missing item and an empty one both become an empty string, which storedPassword() treats as no
// password.
std::string text(const std::optional<std::vector<uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The span borrows the string's memory, so the string must outlive the call that receives it.
std::span<const uint8_t> bytesOf(const std::string& value) {
    return {reinterpret_cast<const uint8_t*>(value.data()), value.size()};
}

} // namespace

SimpleUsersAuthenticator::SimpleUsersAuthenticator(FacadeFactory facadeFactory, std::string deviceType)
    : m_facadeFactory(std::move(facadeFactory)), m_deviceType(std::move(deviceType)) {}

std::shared_ptr<PlatformFacade> SimpleUsersAuthenticator::createPlatformFacade(ErrorHandler) {
    // Without a factory: a facade that stays logged out.
    return m_facadeFactory ? m_facadeFactory() : std::make_shared<MobileFBPlatformFacade>(nullptr, nullptr);
}

// Has a side effect: the first call creates, stores and flushes a name, even before any log-in,
// and later calls return that same name. A stored value that is empty or not a string is replaced.
std::string SimpleUsersAuthenticator::getUserID() {
    platform::KeyValueStore& kv = keyValues();
    const platform::ObjectValue& stored = kv.get(USER_NAME_KEY);
    if (stored.is_string() && !stored.get<std::string>().empty()) return stored.get<std::string>();
    const std::string name = StringUtil::randomString();
    kv.set(USER_NAME_KEY, name);
    kv.flush();
    return name;
}

std::string SimpleUsersAuthenticator::storedPassword() {
    platform::EncryptedLocalStore& sealed = platform::EncryptedLocalStore::i();
    std::string password = text(sealed.getItem(platform::EncryptedLocalStore::PASSWORD_KEY));
    if (!password.empty()) return password;
    // An earlier version kept it in the clear; it moves into the sealed store and leaves the key-value store.
    platform::KeyValueStore& kv = keyValues();
    const platform::ObjectValue& old = kv.get("password");
    if (old.is_string() && !old.get<std::string>().empty()) {
        password = old.get<std::string>();
        // The sealed write comes first: if it throws, the removal is not reached and the old copy
        // is still there for the next try.
        sealed.database().transaction([&] {
            sealed.setItem(platform::EncryptedLocalStore::PASSWORD_KEY, bytesOf(password));
            kv.remove("password");
            kv.flush();
        });
    }
    return password;
}

void SimpleUsersAuthenticator::storePair(const std::string& userName, const std::string& password) {
    platform::EncryptedLocalStore& sealed = platform::EncryptedLocalStore::i();
    platform::KeyValueStore& kv = keyValues();
    sealed.database().transaction([&] {
        sealed.setItem(platform::EncryptedLocalStore::PASSWORD_KEY, bytesOf(password));
        kv.set(USER_NAME_KEY, userName);
        kv.flush();
    });
}

// Saves the pair as one JSON record under a key ending in the current time in milliseconds, so
// records made at different times do not overwrite each other.
void SimpleUsersAuthenticator::keepAside(const std::string& userName, const std::string& password) {
    const std::string record = platform::ObjectValue{{"userName", userName}, {"password", password}}.dump();
    platform::EncryptedLocalStore::i().setItem(
        SET_ASIDE_PREFIX + "." + std::to_string(platform::Clock::i().wallTimeMs()), bytesOf(record));
}

void SimpleUsersAuthenticator::authenticatePlayer(ClientCallback onOk, ErrorCallback onError) {
    // Numbers the call so that late answers can be told apart: if a second call raises m_attempt
    // from 1 to 2, an answer that captured 1 no longer matches and touches neither callback.
    const uint64_t attempt = ++m_attempt;
    m_onOk = std::move(onOk);
    m_onError = std::move(onError);
    std::string userName;
    std::string password;
    try {
        userName = getUserID();
        password = storedPassword();
        if (password.empty()) {
            password = StringUtil::randomString();
            // The pair is stored before it is registered. If the program ends before the answer
            // comes, the next run finds the password, connects, and on UnknownUser registers the
            // same pair again.
            storePair(userName, password);
            registerPair(userName, password, false);
            return;
        }
    } catch (const std::exception& e) {
        failWith(BackendError{BackendError::Kind::Config, std::string("device account: ") + e.what()});
        return;
    }
    platform::Backend::i().connect(
        {Constants::GAME_ID(), userName, password, PlayerInsights::getInsights()},
        [this, attempt](std::shared_ptr<platform::BackendClient> client) {
            if (attempt == m_attempt) succeed(std::move(client));
        },
        [this, attempt, userName, password](const BackendError& error) {
            if (attempt != m_attempt) return;
            if (error.kind == BackendError::Kind::UnknownUser) {
                // The backend never took this pair (or lost it): it is registered again as it stands.
                registerPair(userName, password, false);
            } else if (error.kind == BackendError::Kind::InvalidPassword) {
                try {
                    // newIdentity() overwrites the stored pair, so the old one must be set aside
                    // first; if that fails, the log-in stops here and the stored pair stays as it
                    // is.
                    keepAside(userName, password);
                } catch (const std::exception& e) {
                    failWith(BackendError{BackendError::Kind::Config, std::string("device account: ") + e.what()});
                    return;
                }
                newIdentity();
            } else {
                failWith(error);
            }
        });
}

void SimpleUsersAuthenticator::registerPair(const std::string& userName, const std::string& password, bool lastTry) {
    // Reads the number without raising it, because registration continues the attempt that
    // authenticatePlayer() began.
    const uint64_t attempt = m_attempt;
    platform::Backend::i().registerUser(
        {Constants::GAME_ID(), userName, password, PlayerInsights::getInsights()},
        [this, attempt](std::shared_ptr<platform::BackendClient> client) {
            if (attempt == m_attempt) succeed(std::move(client));
        },
        [this, attempt, lastTry](const BackendError& error) {
            if (attempt != m_attempt) return;
            // A name the backend refuses (taken, say) gives way to a new random pair, once.
            if (!lastTry && error.kind == BackendError::Kind::Refused) newIdentity();
            else failWith(error);
        });
}

void SimpleUsersAuthenticator::newIdentity() {
    const std::string userName = StringUtil::randomString();
    const std::string password = StringUtil::randomString();
    try {
        // Replaces the stored pair before the backend has accepted the new one; a failure to store
        // is reported and nothing is registered.
        storePair(userName, password);
    } catch (const std::exception& e) {
        failWith(BackendError{BackendError::Kind::Config, std::string("device account: ") + e.what()});
        return;
    }
    registerPair(userName, password, true);
}

void SimpleUsersAuthenticator::succeed(std::shared_ptr<platform::BackendClient> client) {
    // The callback is moved out and both members cleared before it runs, so it may call
    // authenticatePlayer() again without losing the callbacks it passes.
    auto onOk = std::move(m_onOk);
    m_onOk = nullptr;
    m_onError = nullptr;
    if (onOk) onOk(std::move(client));
}

void SimpleUsersAuthenticator::failWith(const BackendError& error) {
    // Same order as in succeed(): a retry started from inside onError keeps its own callbacks.
    auto onError = std::move(m_onError);
    m_onOk = nullptr;
    m_onError = nullptr;
    if (onError) onError(error);
}

} // namespace zarrow
