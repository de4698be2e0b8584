/*
 * Rewinds a returned book clip to frame 1 and stops it before it is reused.
 */
#include "gameplay/core/View/Board/Decorations/BookBoosterDecorationAssets.h"

#include "uiparser/FrameSprite.h"

namespace zarrow {

void BookBoosterDecorationAssets::prepareReturned(platform::DisplayObject& clip) {
    if (auto* book = dynamic_cast<FrameSprite*>(&clip)) book->gotoAndStop(1);
}

} // namespace zarrow
