/*
 * Passes protocol gates through StatsHandler, which turns them into records, and hands the result
 * to the borrowed account.
 */
#include "logic/concrete/offline/GatesSyncHelper.h"

#include "logic/concrete/offline/entities/Account.h"
#include "logic/concrete/pio/handlers/StatsHandler.h"

namespace zarrow {

void GatesSyncHelper::saveGatesData(Account& account, const std::string& book, const std::vector<sync::Gate>& gates) {
    account.setGatesFormat(book, StatsHandler::gateObjects(gates));
}

} // namespace zarrow
