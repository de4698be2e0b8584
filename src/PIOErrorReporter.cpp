#include "PIOErrorReporter.h"

#include "Zarrow.h"
#include "logic/LogicFacade.h"

namespace zarrow {

void PIOErrorReporter::reportException(const std::string& message, const std::string& error) {
    try {
        if (LogicFacade* facade = Zarrow::i().playerIO()) facade->reportException(message, error);
    } catch (...) {
        // A report that fails is dropped: the caller's work goes on.
    }
}

} // namespace zarrow
