#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Point.h"

#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class PuzzleSlot;
class PuzzleVO;

// The puzzle screen's board: the picture cut into the record's rows × cols pieces, each its own texture, shown
// where the record's board puts them. Once every piece is on the board a swipe swaps a piece with its neighbour,
// one swap at a time; misplaced pieces are grey while greying is on, and the board sends CHECK_PUZZLE_COMPLETED
// when a swap leaves every piece on its own position.
class PuzzleImage : public platform::EventDispatcher {
public:
    static inline const std::string TEXTURE_PREFIX = "puzzleSlot";

    PuzzleImage(std::shared_ptr<platform::Container> container, const platform::Bitmap& picture,
                std::shared_ptr<PuzzleVO> record);
    ~PuzzleImage() override;

    // Moves the (still hidden) slot of the record's new piece onto its position; its top-left corner on the stage.
    platform::Point getNewPieceSlot();
    // Lands the record's new piece: on the record and on screen; greying starts when it was the last piece.
    void setNewPieceSlot();
    // Saves the record's board, first taken from the pieces on screen when every piece is there.
    void saveProgress(std::function<void()> onDone);
    void setGreyScale(bool on);
    bool swapping() const { return m_swapping; }
    // A whole picture takes no more swipes.
    bool solved() const { return m_solved; }
    const std::vector<std::shared_ptr<PuzzleSlot>>& slots() const { return m_slots; }
    // The piece whose solved position is `id`, or null.
    PuzzleSlot* slotOf(int32_t id) const;
    void dispose();

private:
    void onPress(PuzzleSlot& slot, platform::Event& e);
    void onSwapEnded();
    bool allOnBoard() const;

    std::shared_ptr<platform::Container> m_container;
    std::shared_ptr<PuzzleVO> m_record;
    std::vector<std::shared_ptr<PuzzleSlot>> m_slots;
    std::vector<std::pair<platform::EventListener, platform::EventListener>> m_listeners;
    bool m_swapping = false;
    bool m_solved = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
