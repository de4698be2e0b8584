/*
 * Replaces the three end-of-level screens with a stored result: each override ignores its figures
 * and passes its outcome to finish, which keeps the first.
 */
#include "level/RunnerGameView.h"

namespace zarrow {

void RunnerGameView::displayWinAnimation(int32_t, int32_t, int32_t, int32_t, int32_t, const std::string&) {
    finish(Ending::Won);
}

void RunnerGameView::displayLoseAnimation(int32_t, int32_t, int32_t, const std::string&) { finish(Ending::Lost); }

void RunnerGameView::displayLoseAnimationFailedScore(int32_t, int32_t, int32_t, const std::string&) {
    finish(Ending::LostGoalReached);
}

} // namespace zarrow
