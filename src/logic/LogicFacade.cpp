/*
 * Throws the error behind the interface's default operations, naming the method called.
 */
#include "logic/LogicFacade.h"

#include <stdexcept>

namespace zarrow {

void LogicFacade::notImplemented(const char* method) {
    throw std::logic_error(std::string(" must implement method ") + method + "()");
}

} // namespace zarrow
