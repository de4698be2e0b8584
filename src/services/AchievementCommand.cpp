/*
 * Turns an achievement unlock into a command that can be written to a plain object, rebuilt from
 * one and run through the shared game services instance.
 */
#include "services/AchievementCommand.h"

#include "services/ZarrowExternalGameServices.h"

namespace zarrow {

std::unique_ptr<AchievementCommand> AchievementCommand::initFromData(std::string achievement) {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<AchievementCommand>(new AchievementCommand(std::move(achievement)));
}

std::unique_ptr<AchievementCommand> AchievementCommand::initFromObject(const platform::ObjectValue& plain) {
    const auto id = plain.find("achievement");
    // Checked before the conversion below, since get<std::string>() throws on a non-string value.
    if (id == plain.end() || !id->is_string()) return nullptr;
    return initFromData(id->get<std::string>());
}

platform::ObjectValue AchievementCommand::toPlainObject() const {
    platform::ObjectValue plain = platform::ObjectValue::object();
    plain["type"] = TYPE;
    plain["achievement"] = m_achievement;
    return plain;
}

void AchievementCommand::executeCommand(Callback onSuccess, Callback onError) {
    ZarrowExternalGameServices::instance().unlockAchievement(m_achievement, std::move(onSuccess), std::move(onError));
}

} // namespace zarrow
