/*
 * Shared base of the handler chain: offers a record to the subclass, reports whether it was taken,
 * and gives subclasses access to the running level's view, controller and model.
 */
#include "gameplay/core/Controller/Handlers/CommandHandler.h"

#include "gameplay/core/Controller/ClassName.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/Model/ModelManager.h"

#include <stdexcept>

namespace zarrow {

bool CommandHandler::handleCommand(const ModelCommand& record) {
    if (!handleCommandImpl(record)) return false;
    // Snapshots go out only after the handler has acted, so they already hold its trace lines; a
    // declined record sends none.
    if (IModelSnapshotListener* listener = controller().snapshotListener(); listener && record.hasSnapshots())
        for (const ModelSnapshot& snapshot : record.snapshots()) listener->onSnapshotReady(snapshot);
    return true;
}

void CommandHandler::trace(const ModelCommand& record, const std::string& line) {
    if (record.hasSnapshots()) record.lastSnapshot().addMessage(line);
}

std::string CommandHandler::toString() const { return "[object " + className(*this) + "]"; }

// Not pure virtual, so a subclass lacking an override still compiles and throws on the first
// record it is offered.
bool CommandHandler::handleCommandImpl(const ModelCommand&) {
    throw std::logic_error(toString() + " must override method handleCommand()");
}

// Looked up on each call, never cached, so a handler follows whichever view is current.
IGameView& CommandHandler::view() {
    IGameView* view = IGameView::current();
    if (!view) throw std::logic_error("CommandHandler: the running level has no view");
    return *view;
}

ControllerManager& CommandHandler::controller() { return ControllerManager::current(); }

ModelManager& CommandHandler::model() { return ModelManager::current(); }

} // namespace zarrow
