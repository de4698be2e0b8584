#pragma once

#include "gameplay/core/util/GridPoint.h"
#include "gameplay/core/Model/ModelSnapshot.h"
#include "gameplay/core/Model/PooledAllocator.h"
#include "platform/object/XmlElement.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zarrow {

class BoardPiece;
class ModelCommand;

using ModelCommandPtr = std::shared_ptr<ModelCommand>;
// The records of one model operation, in the order things happened.
using ModelCommandList = std::vector<ModelCommandPtr>;

class ModelSnapshotsUnavailable : public std::logic_error {
public:
    ModelSnapshotsUnavailable() : std::logic_error("Model snapshots available only in debug version") {}
};

// The base of the model's result records. The controller dispatches on name() alone. Records are plain values: they
// hold copies of the pieces and tiles they name, taken when they were made.
class ModelCommand {
public:
    virtual ~ModelCommand() = default;

    const std::string& name() const { return *m_name; }
    // The record's text form, for messages.
    std::string toString() const { return "[ModelCommand " + name() + "]"; }

    // The debug board snapshots, kept only by records made while the running model's debug snapshots are on;
    // snapshots() and lastSnapshot() of any other record throw ModelSnapshotsUnavailable. lastSnapshot() first
    // takes one of the board when the list is empty. Handlers add to them, so they change on a const record.
    bool hasSnapshots() const { return m_snapshots != nullptr; }
    std::vector<ModelSnapshot>& snapshots() const;
    ModelSnapshot& lastSnapshot() const;

    // Some model switched its debug snapshots on since the start; until then records do not ask the running one.
    static void noteSnapshotsSwitchedOn() { s_snapshotsSwitchedOn = true; }
    static void resetSnapshotsSwitchedOn() { s_snapshotsSwitchedOn = false; }

    // The record's record-and-replay form, appended to parent: an element "command" (the booster records write
    // "boosterUsed" and "boosterStock") with the name in "type". Throws std::logic_error for a record without one.
    platform::XmlElement toXML(platform::XmlElement parent) const;
    // The record an element of that form describes; ModelXmlError for an unknown type or a malformed element.
    static std::shared_ptr<ModelCommand> fromXML(const platform::XmlElement& element);

    // "x,y", each rounded down.
    static std::string pointToString(double x, double y);
    static std::string pointToString(const GridPoint& p) { return pointToString(p.x, p.y); }
    // "x,y" in base 10.
    static GridPoint pointFromString(const std::string& text);
    // "[id,id,...]".
    static std::string piecesToString(const std::vector<const BoardPiece*>& pieces);

    // The record as its subclass T when it was made as a T. The identity of a record class is its static NAME
    // object, not the text in it: two classes that share a text stay apart.
    template <typename T>
    const T* as() const {
        static_assert(std::is_base_of_v<ModelCommand, T>);
        return m_name == &T::NAME ? static_cast<const T*>(this) : nullptr;
    }

protected:
    // Every record class passes its own static NAME, which is also its identity for as().
    explicit ModelCommand(const std::string& name) : m_name(&name) {
        if (s_snapshotsSwitchedOn && debugSnapshotsOn()) m_snapshots = std::make_unique<std::vector<ModelSnapshot>>();
    }

private:
    // The running level's model has its debug snapshots on.
    static bool debugSnapshotsOn();
    static inline bool s_snapshotsSwitchedOn = false;

    const std::string* m_name;
    std::unique_ptr<std::vector<ModelSnapshot>> m_snapshots;
};

// Appends a new record and returns it, so that a record that collects members can be filled after it stands in the
// list.
template <typename T, typename... Args>
T& appendCommand(ModelCommandList& commands, Args&&... args) {
    auto record = makePooled<T>(std::forward<Args>(args)...);
    T& ref = *record;
    commands.push_back(std::move(record));
    return ref;
}

} // namespace zarrow
