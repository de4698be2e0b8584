#pragma once

namespace zarrow {

// The boosters the level offers; made empty with the model and filled by the controller from the level-start record.
class PremiumBoosters {
public:
    virtual ~PremiumBoosters() = default;
    // The running level's boosters.
    static PremiumBoosters& current();
};

} // namespace zarrow
