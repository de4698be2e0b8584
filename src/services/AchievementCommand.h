#pragma once

#include "services/GameServiceCommand.h"

namespace zarrow {

// An achievement to unlock, by its id at the services.
class AchievementCommand : public GameServiceCommand {
public:
    static inline const std::string TYPE = "achievement";

    static std::unique_ptr<AchievementCommand> initFromData(std::string achievement);
    // Null when "achievement" is not a text.
    static std::unique_ptr<AchievementCommand> initFromObject(const platform::ObjectValue& plain);

    platform::ObjectValue toPlainObject() const override;
    void executeCommand(Callback onSuccess, Callback onError) override;
    std::string text() const override { return "AchievementCommand"; }

    const std::string& achievement() const { return m_achievement; }

private:
    explicit AchievementCommand(std::string achievement) : m_achievement(std::move(achievement)) {}
    std::string m_achievement;
};

} // namespace zarrow
