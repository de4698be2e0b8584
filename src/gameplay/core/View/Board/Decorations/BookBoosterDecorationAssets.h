#pragma once

#include "gameplay/core/View/Board/Decorations/BoosterDecorationAssets.h"

namespace zarrow {

// The colour bomb's book: layout and atlas ("BookPowerupSym", "BookPowerupAtlas"); its clip is a multi-frame clip,
// set back to its first frame and stopped when given back.
class BookBoosterDecorationAssets : public BoosterDecorationAssets {
public:
    static inline const std::string SYM = "BookPowerupSym";
    static inline const std::string ATLAS = "BookPowerupAtlas";

    BookBoosterDecorationAssets() : BoosterDecorationAssets(SYM, ATLAS) {}
    static void QueueAssets(platform::LoaderQueue& q) { queue(q, "vellumar", SYM, ATLAS); }

protected:
    void prepareReturned(platform::DisplayObject& clip) override;
};

} // namespace zarrow
