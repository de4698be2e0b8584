#pragma once

#include "gameplay/core/View/Board/Animation.h"

#include <memory>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

// Cross-fades a piece view to a new display object, which becomes the piece's asset at once (at construction):
// the old object fades out, then the new one in; the old one then leaves the jewels layer.
class SwapAssetAnimation : public Animation {
public:
    SwapAssetAnimation(Piece* piece, int32_t batchType, std::shared_ptr<platform::DisplayObject> newAsset,
                       double fadeOut, double fadeIn);
    const char* className() const override { return "SwapAssetAnimation"; }

protected:
    bool updateImpl() override;

private:
    std::shared_ptr<platform::DisplayObject> m_old;
    std::shared_ptr<platform::DisplayObject> m_new;
    double m_fadeOut;
    double m_fadeIn;
    double m_elapsed = 0;
};

} // namespace zarrow
