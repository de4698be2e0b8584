#pragma once

#include "platform/backend/Backend.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

class PlatformFacade;

// Logs the server worker in to the game backend and tells it which social-platform facade, device type and user
// id to use. Every operation is meant to be overridden; the base throws std::logic_error.
class PIOAuthenticator {
public:
    using ClientCallback = std::function<void(std::shared_ptr<platform::BackendClient>)>;
    using ErrorCallback = std::function<void(const platform::BackendError&)>;
    using ErrorHandler = std::function<void(const std::string&)>;

    virtual ~PIOAuthenticator() = default;

    virtual void authenticatePlayer(ClientCallback onOk, ErrorCallback onError);
    virtual bool canCreateFacade();
    virtual std::shared_ptr<PlatformFacade> createPlatformFacade(ErrorHandler errorHandler);
    virtual std::string getDeviceType();
    virtual std::string getUserID();

    // The object's text form, which the base's errors start with.
    virtual std::string toString() const { return "[object PIOAuthenticator]"; }

private:
    [[noreturn]] void mustImplement(const char* method) const;
};

} // namespace zarrow
