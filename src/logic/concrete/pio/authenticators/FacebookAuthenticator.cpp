/*
 * Logs in to the backend with a social access token and keeps the client, token and social id that
 * the facade is later built from. authenticatePlayer() takes the token from the page's parameters
 * or else from the development helper; both routes meet in logIn(), whose answer ends in succeed()
 * or failWith(). The asynchronous answers check a token of m_attempt, which a new log-in renews.
 */
#include "logic/concrete/pio/authenticators/FacebookAuthenticator.h"

#include "Constants.h"
#include "logic/concrete/pio/PlayerInsights.h"
#include "logic/concrete/pio/authenticators/DevelopmentAuthenticatorHelper.h"

#include <stdexcept>

namespace zarrow {

using platform::BackendError;

FacebookAuthenticator::FacebookAuthenticator(WebPage page, ContentSource useFileStore,
                                             std::unique_ptr<DevelopmentAuthenticatorHelper> development)
    : m_page(std::move(page)), m_useFileStore(std::move(useFileStore)), m_development(std::move(development)) {}

// Defined here, where the helper's type is complete: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
FacebookAuthenticator::~FacebookAuthenticator() = default;

void FacebookAuthenticator::authenticatePlayer(ClientCallback onOk, ErrorCallback onError) {
    m_attempt.reset();
    m_onOk = std::move(onOk);
    m_onError = std::move(onError);
    const auto it = m_page.parameters.find(ACCESS_TOKEN_PARAMETER);
    // An empty parameter counts as a missing one and falls through to the helper.
    if (it != m_page.parameters.end() && !it->second.empty()) {
        logIn(it->second);
        return;
    }
    if (!m_development) {
        failWith({BackendError::Kind::Config, "the page gave no access token"});
        return;
    }
    auto alive = m_attempt.token();
    m_development->getAccessToken(
        [this, alive](const std::string& token) {
            if (alive) logIn(token);
        },
        [this, alive](const std::string& error) {
            if (alive) failWith({BackendError::Kind::Config, error});
        });
}

void FacebookAuthenticator::logIn(const std::string& accessToken) {
    auto alive = m_attempt.token();
    platform::Backend::i().connectSocial(
        {Constants::GAME_ID(), accessToken, PlayerInsights::getInsights()},
        [this, alive, accessToken](std::shared_ptr<platform::BackendClient> client, const std::string& socialId) {
            if (alive) succeed(std::move(client), accessToken, socialId);
        },
        [this, alive](const BackendError& error) {
            if (alive) failWith(error);
        });
}

void FacebookAuthenticator::succeed(std::shared_ptr<platform::BackendClient> client, const std::string& accessToken,
                                    const std::string& socialId) {
    // The state is stored and content loading redirected before onOk runs, so the callback can
    // already use createPlatformFacade() and getUserID().
    m_client = std::move(client);
    m_accessToken = accessToken;
    m_socialId = socialId;
    if (m_page.insideSocialNetwork && m_useFileStore) m_useFileStore(m_client);
    auto onOk = std::move(m_onOk);
    m_onOk = nullptr;
    m_onError = nullptr;
    if (onOk) onOk(m_client);
}

void FacebookAuthenticator::failWith(const BackendError& error) {
    // A failed log-in leaves m_client alone, so getUserID() still names the last successful one.
    auto onError = std::move(m_onError);
    m_onOk = nullptr;
    m_onError = nullptr;
    if (onError) onError(error);
}

std::shared_ptr<PlatformFacade> FacebookAuthenticator::createPlatformFacade(ErrorHandler) {
    // Only succeed() sets m_client, together with the token and social id, so one check covers all
    // three.
    if (!m_client) throw std::logic_error(toString() + ": no social facade before the log-in");
    return std::make_shared<WebFBPlatformFacade>(m_accessToken, m_socialId, nullptr, m_page.graph, m_page.bridge,
                                                 m_page.dialog, m_page.host);
}

std::string FacebookAuthenticator::getUserID() { return m_client ? m_client->userId() : std::string(); }

} // namespace zarrow
