#pragma once

#include "platform/core/EventListener.h"
#include "platform/display/Point.h"
#include "ui/Story/BookLevelScreen.h"

#include <memory>

namespace zarrow::platform {
class Container;
class Image;
class TextField;
} // namespace zarrow::platform

namespace zarrow {

class FrameButton;
class FrameSprite;
class PuzzleImage;
class PuzzleVO;

// A puzzle book's picture puzzle for one level. After a won level it flies in the piece the level awards and lets
// the player solve the picture once every piece is there; Continue saves the board and leads on to the map. From the
// book's index (book mode) it shows the board in the book's own layout, and Exit saves it and leaves the index
// underneath. Its textures have fixed names, so one puzzle screen is open at a time.
class PuzzleScreen : public BookLevelScreen {
public:
    static inline const std::string NAME = "puzzle";
    static inline const std::string PICTURE_TEXTURE = "puzzle";
    static inline const std::string MESSAGE_ITEM = "PuzzleCompleteMessage";
    static inline const std::string MESSAGE_TEXTURE = "PuzzleCompleteMessageTexture";
    static inline const std::string PIECE_TEXTURE = "animatedPiece";
    static constexpr double LOOK_STEP = 0.0416;
    static constexpr double FLIGHT = 1;
    static constexpr double MESSAGE_TIME = 2.5;

    // Opens the puzzle of the level unless a puzzle screen is open; null then.
    static std::shared_ptr<PuzzleScreen> open(int32_t levelIndex, std::function<void()> onClose, bool bookMode = false,
                                              int32_t pieceOffset = 0);
    // The puzzle screen open now, or null.
    static PuzzleScreen* current();

    PuzzleScreen(int32_t levelIndex, std::function<void()> onClose, bool bookMode = false, int32_t pieceOffset = 0);
    ~PuzzleScreen() override;

    const std::shared_ptr<PuzzleVO>& record() const { return m_record; }
    PuzzleImage* board() const { return m_board.get(); }
    platform::TextField* caption() const { return m_caption.get(); }
    FrameButton* closeButton() const { return m_button.get(); }
    platform::Image* fullPicture() const { return m_full.get(); }
    platform::Image* completeMessage() const { return m_message.get(); }
    platform::Container* flyingPiece() const { return m_piece.get(); }
    FrameSprite* pieceAnimation() const { return m_pieceAnimation.get(); }
    bool initiallyComplete() const { return m_initiallyComplete; }
    bool flightStarted() const { return m_flightStarted; }
    bool flightEnded() const { return m_flightEnded; }
    bool bookMode() const { return m_bookMode; }

protected:
    std::string testedPicture() const override;
    void queueScreenAssets(platform::LoaderQueue& queue) override;
    bool build() override;
    void beforePost() override;
    void disposeScreen() override;
    void applyOrientation(bool landscape) override;

private:
    bool buildLayout();
    void startFlight();
    void look();
    void land();
    void onCompleted();
    void setCountCaption();
    void setCaption(const std::string& text);

    bool m_bookMode;
    std::shared_ptr<PuzzleVO> m_record;
    std::shared_ptr<platform::Container> m_built;
    std::shared_ptr<platform::TextField> m_caption;
    std::shared_ptr<FrameButton> m_button;
    std::shared_ptr<platform::Container> m_holder;
    std::shared_ptr<PuzzleImage> m_board;
    std::shared_ptr<platform::Image> m_full, m_message;
    std::shared_ptr<FrameSprite> m_pieceAnimation, m_finishAnimation;
    std::shared_ptr<platform::Container> m_piece;
    platform::Point m_destination;
    bool m_initiallyComplete = false;
    bool m_landscape = true;
    bool m_flightStarted = false;
    bool m_flightEnded = false;
    platform::EventListener m_buttonListener, m_completeListener;
};

} // namespace zarrow
