/*
 * Steps the running effects by index on each update and drops those whose update returns false.
 * The same object owns three asset sets that decorations look up through current(), which goes by
 * way of the running GameView and so can be null. Destruction goes through dispose, whose flag
 * makes a second call harmless.
 */
#include "gameplay/core/View/Board/Decorations/DecorationsManager.h"

#include "gameplay/core/View/Board/Decorations/BookBoosterDecorationAssets.h"
#include "gameplay/core/View/Board/Decorations/LoseConditionExtendedDecorationAssets.h"
#include "gameplay/core/View/Board/Decorations/MachineDecorationAssets.h"
#include "gameplay/core/View/GameView.h"

namespace zarrow {

DecorationsManager::DecorationsManager()
    : m_machineDecorationAssets(std::make_unique<MachineDecorationAssets>()),
      m_loseConditionExtendedDecorationAssets(std::make_unique<LoseConditionExtendedDecorationAssets>()),
      m_bookBoosterDecorationAssets(std::make_unique<BookBoosterDecorationAssets>()) {}

DecorationsManager::~DecorationsManager() { dispose(); }

DecorationsManager* DecorationsManager::current() {
    GameView* view = GameView::current();
    return view ? view->decorations() : nullptr;
}

void DecorationsManager::addDecoration(std::unique_ptr<Decoration> decoration) {
    if (decoration) m_decorations.push_back(std::move(decoration));
}

void DecorationsManager::update() {
    // By index: a step may add decorations, which first run next frame.
    const size_t count = m_decorations.size();
    size_t seen = 0;
    // An erase pulls the next effect into slot i, so i advances only past survivors while seen
    // counts steps. With three effects and the second ending, i goes 0, 1, 1, 2, and each is
    // stepped once.
    for (size_t i = 0; i < m_decorations.size() && seen < count; ++seen) {
        if (m_decorations[i]->update()) {
            ++i;
        } else {
            m_decorations.erase(m_decorations.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void DecorationsManager::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    m_machineDecorationAssets->dispose();
    m_loseConditionExtendedDecorationAssets->dispose();
    m_bookBoosterDecorationAssets->dispose();
}

} // namespace zarrow
