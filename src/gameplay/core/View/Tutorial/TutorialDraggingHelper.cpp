/*
 * Applies a tutorial's optional `dragging` element to the current view's camera.
 */
#include "gameplay/core/View/Tutorial/TutorialDraggingHelper.h"

#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/GameView.h"

namespace zarrow {

void TutorialDraggingHelper::setDragging(const platform::XmlElement& tutorial) {
    const platform::XmlElement dragging = tutorial.child("dragging");
    // Without the element the camera keeps its present setting. With it, any `enabled` value other
    // than "true", a missing one included, turns dragging off.
    if (!dragging) return;
    GameView* view = GameView::current();
    if (Camera* camera = view ? view->camera() : nullptr) camera->setDragingEnabled(dragging.attribute("enabled") == "true");
}

} // namespace zarrow
