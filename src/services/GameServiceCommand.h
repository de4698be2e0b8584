#pragma once

#include "platform/object/ObjectValue.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// A command for the external game services, kept in its plain form in the local store until the services took it.
class GameServiceCommand {
public:
    using Callback = std::function<void()>;

    virtual ~GameServiceCommand() = default;

    // The command of a stored plain form, or null for a type it does not know or members it cannot read.
    static std::unique_ptr<GameServiceCommand> createCommand(const platform::ObjectValue& plain);

    virtual platform::ObjectValue toPlainObject() const;
    // Runs on the services installed when it runs.
    virtual void executeCommand(Callback onSuccess, Callback onError);
    virtual std::string text() const { return "GameServiceCommand"; }
};

} // namespace zarrow
