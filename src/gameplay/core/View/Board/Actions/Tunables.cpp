// The view configuration's timings of the piece actions and the intro; each level view sets them again.
#include "gameplay/core/View/Board/Actions/MakePieceFall.h"
#include "gameplay/core/View/Board/Actions/MatchPiece.h"
#include "gameplay/core/View/Board/Actions/SwapPieces.h"
#include "gameplay/core/View/Board/Animations/IntroducePieceAnimation.h"
#include "platform/core/ResetRegistry.h"

namespace zarrow {

namespace {

// One shared set of values behind the static getters of four classes. The initial values apply
// until an init() call replaces them.
struct Tunables {
    double swapDuration = SwapPieces::DEFAULT_DURATION;
    double rowTime = MakePieceFall::DEFAULT_ROW_TIME;
    double fallCompletion = MakePieceFall::DEFAULT_COMPLETION;
    double matchDuration = MatchPiece::DEFAULT_MATCH_DURATION;
    double matchCompletion = MatchPiece::DEFAULT_COMPLETION;
    double groupDelay = IntroducePieceAnimation::DEFAULT_GROUP_DELAY;
    double fadeSpeed = IntroducePieceAnimation::DEFAULT_FADE_SPEED;
};

Tunables& tunables() {
    // Built on first use, so the getters do not depend on the order in which static objects of
    // different source files are initialised.
    static Tunables t;
    return t;
}

// The initialiser runs for its side effect of adding the reset hook; assigning a fresh Tunables
// brings all seven defaults back at once.
const bool registered = platform::ResetRegistry::add("View timings", [] { tunables() = Tunables{}; });

} // namespace

void SwapPieces::init(double duration) { tunables().swapDuration = duration; }
double SwapPieces::duration() { return tunables().swapDuration; }

// makePieceFall() reads both values when it queues a fall, so a change here affects later falls
// only.
void MakePieceFall::init(double rowTime, double completion) {
    tunables().rowTime = rowTime;
    tunables().fallCompletion = completion;
}
double MakePieceFall::rowTime() { return tunables().rowTime; }
double MakePieceFall::completion() { return tunables().fallCompletion; }

// The duration sets the time per cell of a merge, while the completion is used by both removal and
// merging.
void MatchPiece::init(double matchDuration, double completion) {
    tunables().matchDuration = matchDuration;
    tunables().matchCompletion = completion;
}
double MatchPiece::matchDuration() { return tunables().matchDuration; }
double MatchPiece::completion() { return tunables().matchCompletion; }

void IntroducePieceAnimation::init(double groupDelay, double fadeInTime) {
    tunables().groupDelay = groupDelay;
    // Stored as a rate, not a time: a fade-in time of 0.5 becomes a speed of 2. The time must
    // therefore be above zero.
    tunables().fadeSpeed = 1 / fadeInTime;
}
double IntroducePieceAnimation::groupDelay() { return tunables().groupDelay; }
double IntroducePieceAnimation::fadeSpeed() { return tunables().fadeSpeed; }

} // namespace zarrow
