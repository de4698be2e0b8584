#include "logic/LogicServices.h"

#include "platform/core/ServiceSlot.h"

#include "BasicController.h"
#include "logic/LogicFacade.h"
#include "logic/StatsVO.h"

#include <iostream>

namespace zarrow {

namespace {

using Slot = platform::ServiceSlot<LogicServices>;

} // namespace

const std::vector<std::string>& LogicServices::BOOKS_AVAILABLE() {
    static const std::vector<std::string> books = {BOOK_VELLUMAR, BOOK_PAVINA};
    return books;
}

LogicServices& LogicServices::i() {
    return Slot::get();
}

std::unique_ptr<LogicServices> LogicServices::install(std::unique_ptr<LogicServices> services) {
    return Slot::install(std::move(services));
}

void LogicServices::statsUpdated(const StatsVO& stats) {
    BasicController::getInstance().dispatchEventWith(STATS_UPDATED, false, stats);
}

void LogicServices::accountSetAside(const AccountSetAside& report) {
    std::cerr << "The saved player data could not be used (" << report.reason << "); it was kept as " << report.keptAs
              << " and a new account starts.\n";
}

} // namespace zarrow
