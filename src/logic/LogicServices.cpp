/*
 * Implements the default services: the installed instance lives in one shared slot, book keys come
 * from the catalogue, new stats go out as an event and a set-aside account is reported as text.
 */
#include "logic/LogicServices.h"

#include "platform/core/ServiceSlot.h"
#include "ui/Map/MapScreenEvent.h"
#include "ui/NewBooks/NewBooksDefinition.h"

#include "BasicController.h"
#include "logic/LogicFacade.h"
#include "logic/StatsVO.h"

#include <algorithm>
#include <iostream>

namespace zarrow {

namespace {

using Slot = platform::ServiceSlot<LogicServices>;

} // namespace

const std::vector<std::string>& LogicServices::BOOKS_AVAILABLE() {
    static const std::vector<std::string> books = {BOOK_VELLUMAR, BOOK_PAVINA};
    return books;
}

std::vector<std::string> LogicServices::bookKeys() const {
    std::vector<std::string> keys;
    // The first occurrence of a key fixes its place: A, B, A gives A, B.
    for (const NewBooksDefinition::Book& book : NewBooksDefinition::getNewBooksDefinition())
        if (std::find(keys.begin(), keys.end(), book.key) == keys.end()) keys.push_back(book.key);
    return keys.empty() ? BOOKS_AVAILABLE() : keys;
}

LogicServices& LogicServices::i() {
    return Slot::get();
}

std::unique_ptr<LogicServices> LogicServices::install(std::unique_ptr<LogicServices> services) {
    // Ownership passes to the slot, and the caller owns the returned instance, which is destroyed
    // if the result is dropped.
    return Slot::install(std::move(services));
}

void LogicServices::statsUpdated(const StatsVO& stats) {
    // The event lives only until this function returns, so a listener must not keep its address.
    MapScreenEvent event(MapScreenEvent::STATS_UPDATED, {stats});
    BasicController::getInstance().dispatchEvent(event);
}

void LogicServices::accountSetAside(const AccountSetAside& report) {
    std::cerr << "The saved player data could not be used (" << report.reason << "); it was kept as " << report.keptAs
              << " and a new account starts.\n";
}

} // namespace zarrow
