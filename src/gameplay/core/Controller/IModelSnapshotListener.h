#pragma once

namespace zarrow {

class ModelSnapshot;

// A debug tool's receiver of the board snapshots of every record the chain takes. Setting one switches the model's
// debug snapshots on; nothing in play sets one.
class IModelSnapshotListener {
public:
    virtual ~IModelSnapshotListener() = default;
    virtual void onSnapshotReady(const ModelSnapshot& snapshot) = 0;
};

} // namespace zarrow
