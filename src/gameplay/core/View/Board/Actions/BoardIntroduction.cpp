/*
 * Starts one blocking intro animation per piece view and counts them down as they report back
 * through onPieceIntroduced(). The count lives in one shared Intro, which is cleared at the start
 * of each intro and by the reset registry.
 */
#include "gameplay/core/View/Board/Actions/BoardIntroduction.h"

#include "gameplay/core/View/Board/Animations/IntroducePieceAnimation.h"
#include "gameplay/core/View/Board/BoardPiecesIntroduced.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/RuntimeRandom.h"

namespace zarrow {

namespace {
struct Intro {
    int32_t running = 0;
    // Keeps the event to one per intro, even if the count reaches zero again.
    bool announced = false;
};
Intro& intro() {
    static Intro s;
    return s;
}
const bool registered = platform::ResetRegistry::add("Board intro", [] { intro() = Intro{}; });
} // namespace

void BoardIntroduction::introducePieces() {
    intro() = Intro{};
    PiecesManager* pieces = PiecesManager::current();
    if (!pieces) return;
    for (Piece* piece : pieces->pieces()) {
        // The cast cuts off the fraction: a random value of 0.5 gives 0.5 * 5 + 5 = 7.5, so group
        // 7.
        const auto group = static_cast<int32_t>(platform::RuntimeRandom::i().random() * 5 + 5);
        piece->addBlockingAnimation(std::make_unique<IntroducePieceAnimation>(piece, group));
        ++intro().running;
    }
}

void BoardIntroduction::onPieceIntroduced() {
    Intro& s = intro();
    --s.running;
    if (s.running == 0 && !s.announced) {
        s.announced = true;
        if (EventHub* hub = EventHub::current()) hub->fireEvent(BoardPiecesIntroduced());
    }
}

int32_t BoardIntroduction::running() { return intro().running; }

} // namespace zarrow
