#include "gameplay/core/View/PotionsMode/PotionsModeWidget.h"

#include "uiparser/FrameSprite.h"

namespace zarrow {

// While a container plays, its bottle picture shows full.
void PotionsModeWidget::followContainer(FrameSprite& container, int32_t) {
    if (auto holder = std::dynamic_pointer_cast<FrameSprite>(container.getChildByName("ImageHolder"))) holder->gotoAndStop(2);
}

} // namespace zarrow
