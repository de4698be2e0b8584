#pragma once

namespace zarrow {

class ModelCommand;

// A debug tool's receiver of the board snapshots of every record the chain takes. Nothing in play sets one, and
// this build's records carry no snapshots, so the listener hears of the record alone.
class IModelSnapshotListener {
public:
    virtual ~IModelSnapshotListener() = default;
    virtual void onSnapshotReady(const ModelCommand& record) = 0;
};

} // namespace zarrow
