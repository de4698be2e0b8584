#pragma once

#include "logic/concrete/pio/authenticators/PIOAuthenticator.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// The device account: a simple user of the backend whose name and password the game makes up itself. The name is
// kept under "userName" of the key-value store "Zarrow", the password sealed in the encrypted local store.
//
// A pair is stored before it is registered, so a registration the backend took is never lost with the answer; a
// backend that does not know the stored user registers the same pair again, and one that refuses its password gets a
// new pair only after the old one was kept aside. Neither the password nor the session token is ever logged.
class SimpleUsersAuthenticator : public PIOAuthenticator {
public:
    static inline const std::string USER_NAME_KEY = "userName";
    // Old pairs the backend refused, kept in the encrypted store under this prefix, "." and the time.
    static inline const std::string SET_ASIDE_PREFIX = "deviceAccountSetAside";

    using FacadeFactory = std::function<std::shared_ptr<PlatformFacade>()>;

    SimpleUsersAuthenticator(FacadeFactory facadeFactory, std::string deviceType);

    void authenticatePlayer(ClientCallback onOk, ErrorCallback onError) override;
    bool canCreateFacade() override { return true; }
    std::shared_ptr<PlatformFacade> createPlatformFacade(ErrorHandler) override;
    std::string getDeviceType() override { return m_deviceType; }
    // The stored name; a new random one is made and stored when there is none.
    std::string getUserID() override;
    std::string toString() const override { return "[object SimpleUsersAuthenticator]"; }

private:
    std::string storedPassword();
    void storePair(const std::string& userName, const std::string& password);
    void keepAside(const std::string& userName, const std::string& password);
    void registerPair(const std::string& userName, const std::string& password, bool lastTry);
    void newIdentity();
    void succeed(std::shared_ptr<platform::BackendClient> client);
    void failWith(const platform::BackendError& error);

    FacadeFactory m_facadeFactory;
    std::string m_deviceType;
    ClientCallback m_onOk;
    ErrorCallback m_onError;
    // Tells a later answer of an abandoned attempt from the current one.
    uint64_t m_attempt = 0;
};

} // namespace zarrow
