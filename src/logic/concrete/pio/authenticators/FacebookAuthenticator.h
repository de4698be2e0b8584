#pragma once

#include "logic/concrete/pio/authenticators/PIOAuthenticator.h"
#include "logic/concrete/platform/WebFBPlatformFacade.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zarrow {

class DevelopmentAuthenticatorHelper;
class SocialHost;

namespace platform {
class GraphClient;
class ScriptBridge;
} // namespace platform

// The web build's log-in: the social network's access token from the hosting page (or, without one, from the
// development helper) logs in to the backend, which checks it with the network and names the token's holder. The
// worker then gets a web social facade for that holder and announces the device "facebook". No build of this program
// makes one.
//
// The social id is only ever the backend's answer: an id among the page's parameters is not taken on the page's
// word. The token goes in the log-in's body and to the graph's header, never into an address or a log.
class FacebookAuthenticator : public PIOAuthenticator {
public:
    static inline const std::string DEVICE_TYPE = "facebook";
    // The page parameter that carries the access token.
    static inline const std::string ACCESS_TOKEN_PARAMETER = "access_token";

    // The hosting page: its parameters, whether it is the social network's own page, and what the web social
    // facade talks to.
    struct WebPage {
        std::map<std::string, std::string> parameters;
        bool insideSocialNetwork = false;
        std::shared_ptr<platform::GraphClient> graph;
        std::shared_ptr<platform::ScriptBridge> bridge;
        WebFBPlatformFacade::Dialog dialog;
        std::shared_ptr<SocialHost> host;
    };
    // Points content loading at the logged-in client's file store.
    using ContentSource = std::function<void(std::shared_ptr<platform::BackendClient>)>;

    FacebookAuthenticator(WebPage page, ContentSource useFileStore,
                          std::unique_ptr<DevelopmentAuthenticatorHelper> development = nullptr);
    ~FacebookAuthenticator() override;

    void authenticatePlayer(ClientCallback onOk, ErrorCallback onError) override;
    // The facade needs the token's holder, which only the log-in names.
    bool canCreateFacade() override { return false; }
    // A web social facade for the logged-in holder; a programming error before the first log-in.
    std::shared_ptr<PlatformFacade> createPlatformFacade(ErrorHandler errorHandler) override;
    std::string getDeviceType() override { return DEVICE_TYPE; }
    // The backend's user id of the last log-in; empty before it.
    std::string getUserID() override;
    std::string toString() const override { return "[object FacebookAuthenticator]"; }

private:
    void logIn(const std::string& accessToken);
    void succeed(std::shared_ptr<platform::BackendClient> client, const std::string& accessToken,
                 const std::string& socialId);
    void failWith(const platform::BackendError& error);

    WebPage m_page;
    ContentSource m_useFileStore;
    std::unique_ptr<DevelopmentAuthenticatorHelper> m_development;
    std::shared_ptr<platform::BackendClient> m_client;
    std::string m_accessToken;
    std::string m_socialId;
    ClientCallback m_onOk;
    ErrorCallback m_onError;
    // Renewed by every log-in: the answers of an abandoned one find their token ended.
    platform::Lifetime m_attempt;
};

} // namespace zarrow
