#pragma once

#include "gameplay/core/View/Board/Decorations/Decoration.h"

#include <memory>
#include <vector>

namespace zarrow {

class BookBoosterDecorationAssets;
class LoseConditionExtendedDecorationAssets;
class MachineDecorationAssets;

// The level view's running decorations, stepped once per frame in the order they were added and dropped when
// they end; it also owns the asset sets the booster decorations draw from, built from what the level loaded.
class DecorationsManager {
public:
    DecorationsManager();
    ~DecorationsManager();
    DecorationsManager(const DecorationsManager&) = delete;
    DecorationsManager& operator=(const DecorationsManager&) = delete;

    // The running level view's manager, or null.
    static DecorationsManager* current();

    // First stepped by the next update.
    void addDecoration(std::unique_ptr<Decoration> decoration);
    void update();
    // Disposes the asset sets (machine, extra-moves clip, book) once.
    void dispose();

    size_t size() const { return m_decorations.size(); }
    const std::vector<std::unique_ptr<Decoration>>& decorations() const { return m_decorations; }
    MachineDecorationAssets* machineDecorationAssets() const { return m_machineDecorationAssets.get(); }
    LoseConditionExtendedDecorationAssets* loseConditionExtendedDecorationAssets() const {
        return m_loseConditionExtendedDecorationAssets.get();
    }
    BookBoosterDecorationAssets* bookBoosterDecorationAssets() const { return m_bookBoosterDecorationAssets.get(); }

private:
    std::unique_ptr<MachineDecorationAssets> m_machineDecorationAssets;
    std::unique_ptr<LoseConditionExtendedDecorationAssets> m_loseConditionExtendedDecorationAssets;
    std::unique_ptr<BookBoosterDecorationAssets> m_bookBoosterDecorationAssets;
    std::vector<std::unique_ptr<Decoration>> m_decorations;
    bool m_disposed = false;
};

} // namespace zarrow
