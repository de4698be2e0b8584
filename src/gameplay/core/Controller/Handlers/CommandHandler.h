#pragma once

#include <string>

namespace zarrow {

class ControllerManager;
class IGameView;
class ModelCommand;
class ModelManager;

// One link of the controller's chain: takes the records of one name and tells the view about them.
class CommandHandler {
public:
    virtual ~CommandHandler() = default;
    // True when this handler took the record.
    bool handleCommand(const ModelCommand& record);
    std::string toString() const;

protected:
    // Every handler overrides this: false at once for a record of another name, else act and answer true.
    virtual bool handleCommandImpl(const ModelCommand& record);

    // With the model's debug snapshots on, a line about what the handler did goes to the record's last snapshot.
    static void trace(const ModelCommand& record, const std::string& line);

    // The running level's parts.
    static IGameView& view();
    static ControllerManager& controller();
    static ModelManager& model();
};

} // namespace zarrow
