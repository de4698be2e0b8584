/*
 * Turns the cells listed in a tutorial's mask element into grid points and hands them to the
 * controller's input processor, or clears them there. Without a controller both calls do nothing.
 */
#include "gameplay/core/View/Tutorial/TutorialMaskHelper.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/View/Tutorial/TutorialVariables.h"

#include <cmath>
#include <limits>

namespace zarrow {

namespace {
// A coordinate that is not an integer gives a cell that matches nothing.
int32_t cellCoordinate(const std::string& text) {
    const double v = TutorialVariables::number(text, std::numeric_limits<double>::quiet_NaN());
    // "3" gives 3, while "2.5" and text that is no number give the lowest int32. The limit of 1e6
    // also keeps infinities and huge values away from the cast, which would be undefined for them.
    if (std::isnan(v) || v != std::floor(v) || std::abs(v) > 1e6) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}
} // namespace

void TutorialMaskHelper::setMask(const platform::XmlElement& tutorial) {
    const platform::XmlElement mask = tutorial.child("mask");
    if (!mask) return;
    std::vector<GridPoint> cells;
    // A cell with a bad coordinate is still added, so the mask does not count as empty.
    for (const auto& allowed : mask.children()) cells.push_back({cellCoordinate(allowed.attribute("x")),
                                                                  cellCoordinate(allowed.attribute("y"))});
    if (cells.empty()) return;
    if (ControllerManager* c = ControllerManager::currentOrNull()) c->userInputProcessor().setInputMask(std::move(cells));
}

void TutorialMaskHelper::clearMask() {
    if (ControllerManager* c = ControllerManager::currentOrNull()) c->userInputProcessor().clearInputMask();
}

} // namespace zarrow
