/*
 * Rebuilds a concrete command from its stored plain form, choosing the class by the "type" member.
 * The base versions of toPlainObject and executeCommand throw, so a subclass has to override both.
 */
#include "services/GameServiceCommand.h"

#include "services/AchievementCommand.h"
#include "services/LeaderboardCommand.h"

#include <stdexcept>

namespace zarrow {

std::unique_ptr<GameServiceCommand> GameServiceCommand::createCommand(const platform::ObjectValue& plain) {
    if (!plain.is_object()) return nullptr;
    const auto type = plain.find("type");
    // A missing or non-text type gives null, which makes the commands queue drop the entry.
    if (type == plain.end() || !type->is_string()) return nullptr;
    if (*type == LeaderboardCommand::TYPE) return LeaderboardCommand::initFromObject(plain);
    if (*type == AchievementCommand::TYPE) return AchievementCommand::initFromObject(plain);
    return nullptr;
}

platform::ObjectValue GameServiceCommand::toPlainObject() const {
    throw std::logic_error(text() + " must override method toPlainObject()");
}

void GameServiceCommand::executeCommand(Callback, Callback) {
    throw std::logic_error(text() + " must override method executeCommand()");
}

} // namespace zarrow
