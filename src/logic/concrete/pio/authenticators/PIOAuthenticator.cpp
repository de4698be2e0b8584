/*
 * Gives the base's operations bodies that throw std::logic_error with the object's text form and a
 * method name.
 */
#include "logic/concrete/pio/authenticators/PIOAuthenticator.h"

#include <stdexcept>

namespace zarrow {

// Never returns, which is why the non-void methods below need no return statement.
void PIOAuthenticator::mustImplement(const char* method) const {
    throw std::logic_error(toString() + " must implement method " + method + "()");
}

void PIOAuthenticator::authenticatePlayer(ClientCallback, ErrorCallback) { mustImplement("authenticate"); }
bool PIOAuthenticator::canCreateFacade() { mustImplement("canCreateFacade"); }
std::shared_ptr<PlatformFacade> PIOAuthenticator::createPlatformFacade(ErrorHandler) {
    mustImplement("createPlatformFacade");
}
std::string PIOAuthenticator::getDeviceType() { mustImplement("getDeviceType"); }
std::string PIOAuthenticator::getUserID() { mustImplement("getUserID"); }

} // namespace zarrow
