/*
 * Runs one level's picture puzzle from loading to closing. Once the assets are there, build()
 * loads the record, and its callback builds the layout, the board and the pictures laid over it. A
 * newly won piece then goes through startFlight(), look() and land(), with m_flightStarted and
 * m_flightEnded keeping the launch and the landing to one each. The board reports a solved picture
 * to onCompleted(). On closing, beforePost() lands a piece still under way before it saves, and
 * disposeScreen() takes everything down. Callbacks that can come late carry a lifetime token and
 * check it first.
 */
#include "ui/Puzzle/PuzzleScreen.h"

#include "Constants.h"
#include "DynamicCache/LevelAssetsCacheHelper.h"
#include "Zarrow.h"
#include "foundation/Assets.h"
#include "foundation/Locale.h"
#include "foundation/Time.h"
#include "loading/AtlasPack.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "progress/Progress.h"
#include "progress/PuzzleVO.h"
#include "ui/IntermediateLoading.h"
#include "ui/PackLayout.h"
#include "ui/Puzzle/PuzzleEvent.h"
#include "ui/Puzzle/PuzzleImage.h"
#include "ui/StackScreens.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameSprite.h"
#include "util/PlatformUtils.h"

#include <cmath>
#include <iostream>
#include <numbers>

namespace zarrow {

namespace {
// A weak reference, so this record of the open screen doesn't keep it alive. Being a static inside
// a function, it is created on first use, whatever the order in which the program's globals are
// set up.
std::weak_ptr<PuzzleScreen>& openScreen() {
    static std::weak_ptr<PuzzleScreen> screen;
    return screen;
}
// The value isn't the point: initialising it adds the reset at program start, so that a new run
// doesn't find the last run's screen.
const bool registered = platform::ResetRegistry::add("PuzzleScreen", [] { openScreen().reset(); },
                                                     platform::ResetRegistry::GAME);

std::string text(const std::string& key, const std::string& fallback) { return Locale::i().getString(key, fallback); }

} // namespace

std::shared_ptr<PuzzleScreen> PuzzleScreen::open(int32_t levelIndex, std::function<void()> onClose, bool bookMode,
                                                 int32_t pieceOffset) {
    if (current()) return nullptr;
    auto screen = std::make_shared<PuzzleScreen>(levelIndex, std::move(onClose), bookMode, pieceOffset);
    // Recorded before loading starts, so current() finds the screen even if loading calls back at
    // once.
    openScreen() = screen;
    if (bookMode) screen->loadAndDisplay(true, false);
    else screen->loadAndDisplay(false);
    return screen;
}

PuzzleScreen* PuzzleScreen::current() {
    auto screen = openScreen().lock();
    // A screen that has closed but is still held by someone counts as none, so the next puzzle can
    // open.
    return screen && !screen->closed() ? screen.get() : nullptr;
}

PuzzleScreen::PuzzleScreen(int32_t levelIndex, std::function<void()> onClose, bool bookMode, int32_t pieceOffset)
    : BookLevelScreen(NAME, levelIndex, std::move(onClose), !bookMode), m_bookMode(bookMode) {
    // Without progress or the level the record stays null, and build() then refuses.
    if (Progress* progress = Zarrow::i().playerProgress()) {
        if (auto level = progress->getLevel(levelIndex, pieceOffset)) m_record = level->puzzle();
    }
}

// disposeScreen() may already have run by now; its null checks let it run twice.
PuzzleScreen::~PuzzleScreen() { disposeScreen(); }

std::string PuzzleScreen::testedPicture() const { return m_record ? m_record->picture() : std::string(); }

void PuzzleScreen::queueScreenAssets(platform::LoaderQueue& queue) {
    if (Progress* progress = Zarrow::i().playerProgress()) {
        if (auto level = progress->getLevel(levelIndex())) LevelAssetsCacheHelper::queuePuzzleAssets(*level, queue);
    }
    queue.append(platform::LoaderKind::Image,
                 PlatformUtils::expand("content/v" + Constants::VERSION + "/atlas/[PLATFORM]/deprecated/puzzle/en_US.png",
                                       true),
                 MESSAGE_ITEM);
}

bool PuzzleScreen::build() {
    auto picture = loadedContent(LevelAssetsCacheHelper::PUZZLE_PICTURE);
    auto message = loadedContent(MESSAGE_ITEM);
    if (!m_record || !picture || !picture->image || !message || !message->image) return false;
    // The queue goes once the screen is built; the pictures stay as textures.
    Assets::registerTextureImage(PICTURE_TEXTURE, *picture->image, true);
    Assets::registerTextureImage(MESSAGE_TEXTURE, *message->image, true);
    // The load callback may run after the queue and its images are gone, so it shares a copy of
    // the picture, from which the board is cut.
    auto bitmap = std::make_shared<platform::Bitmap>(*picture->image);
    // True from build() means that the load was started, not that the board is up; everything
    // below waits for the record.
    m_record->load([this, bitmap, alive = m_lifetime.token()] {
        // The player may have closed the screen while the record was loading.
        if (!alive || closing()) return;
        // From the index the clock stays up through the load; the board is here now.
        IntermediateLoading::hide();
        if (!buildLayout()) return;
        m_board = std::make_shared<PuzzleImage>(m_holder, *bitmap, m_record);
        m_completeListener = platform::EventListener([this, alive](platform::Event&) {
            if (alive) onCompleted();
        });
        m_board->addEventListener(PuzzleEvent::CHECK_PUZZLE_COMPLETED, m_completeListener);
        // Remembered from the start, because a picture that was already whole can't change here
        // and beforePost() then skips saving.
        m_initiallyComplete = m_record->isCompleted();
        m_full = std::make_shared<platform::Image>(Assets::getTexture(PICTURE_TEXTURE));
        m_full->setTouchable(false);
        m_full->setVisible(m_initiallyComplete);
        // Added after the board has put its pieces into the holder, so the whole picture covers
        // them when it is shown. It isn't touchable, so swipes reach the pieces.
        m_holder->addChild(m_full);
        m_message = std::make_shared<platform::Image>(Assets::getTexture(MESSAGE_TEXTURE));
        m_message->setTouchable(false);
        m_message->setVisible(false);
        if (auto& ui = Zarrow::i().uiHolder()) ui->addChild(m_message);
        const bool newPiece = !m_bookMode && m_record->newPiece().size() == 2;
        if (m_initiallyComplete) {
            setCaption(text("puzzle.completed", "Puzzle Completed"));
            if (m_pieceAnimation) m_pieceAnimation->gotoAndPlay(1);
        } else if (newPiece) {
            // The piece joins the record only on landing, so it is counted ahead: with 5 of 12 on
            // record the caption reads 6/12, the same as setCountCaption() gives after the
            // landing.
            setCaption(std::to_string(m_record->countPiecesFound() + 1) + "/" + std::to_string(m_record->total()) +
                       " " + text("puzzle.pieces", "pieces found"));
        } else {
            if (m_pieceAnimation) m_pieceAnimation->setVisible(false);
            setCountCaption();
            if (m_record->areAllThePieces()) m_board->setGreyScale(true);
        }
        showLayout(m_built);
        // Comes after showLayout() because the flight asks for the slot's place on the stage,
        // which depends on where the layout stands.
        if (newPiece && !m_initiallyComplete) startFlight();
    });
    return true;
}

bool PuzzleScreen::buildLayout() {
    try {
        if (m_bookMode) m_built = PackLayout::build(MapAtlasPack::i(), "storyBook", "ZRWmap.swfpck");
        else m_built = PackLayout::build(GameAtlasPack::i(), "story", "ZRWui.swfpck");
    } catch (const std::exception& e) {
        std::cerr << "zarrow: puzzle: " << e.what() << "\n";
        return false;
    }
    auto part = [this](const std::string& path) { return ClipParser::getChildByPath(*m_built, path); };
    // Parts missing from the layout are passed over, here and for the optional clips and texts
    // below; only storyHolder is required.
    auto hide = [&part](const std::string& path) {
        if (auto p = part(path)) p->setVisible(false);
    };
    std::string captionPath, buttonPath;
    if (m_bookMode) {
        for (const char* name : {"nextBtn", "backBtn", "prevBtn", "pageBackground", "logo"}) hide(name);
        if (auto pages = part("bookPages")) pages->setTouchable(false);
        for (const char* side : {"left", "right"}) {
            for (int k = 1; k <= 3; ++k) {
                const std::string n = std::to_string(k);
                hide(std::string(side) + "Slot" + n);
                hide(std::string(side) + "Slot" + n + "Btn");
                hide(std::string(side) + "Tooltip" + n);
            }
        }
        captionPath = "storyText_label.storyText_efct";
        buttonPath = "exitBtn";
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(part("exitBtn.exit_label.exit_efct")))
            field->setText(text("text.exit", "Exit"));
        // The back key then closes the index beneath.
        StackScreens::i().removeStackScreens(getName());
    } else {
        m_pieceAnimation = std::dynamic_pointer_cast<FrameSprite>(part("PieceAnimation"));
        if (m_pieceAnimation) {
            // Played once, without looping, so that look() can see it reach its last frame.
            m_pieceAnimation->setLoop(false);
            m_pieceAnimation->setVisible(true);
            m_pieceAnimation->setTouchable(false);
            m_pieceAnimation->gotoAndPlay(1);
        }
        m_finishAnimation = std::dynamic_pointer_cast<FrameSprite>(part("finishPuzzleAnimation"));
        if (m_finishAnimation) {
            m_finishAnimation->stop();
            m_finishAnimation->setVisible(false);
            m_finishAnimation->setLoop(false);
            m_finishAnimation->setTouchable(false);
        }
        if (auto frame = part("storyFrameX")) frame->setTouchable(false);
        if (auto story = std::dynamic_pointer_cast<platform::TextField>(part("storyText_label.levelCompleted_magicObject_efct")))
            story->setText("");
        if (auto book = part("MainAnimation")) book->setVisible(false);
        captionPath = "piecesFoundText_label.text_efct";
        buttonPath = "ContinueTextBtn";
    }
    m_caption = std::dynamic_pointer_cast<platform::TextField>(part(captionPath));
    if (m_caption && !m_bookMode) {
        m_caption->setVAlign(platform::VAlign::Center);
        m_caption->setY(m_caption->y() - 4);
    }
    m_button = std::dynamic_pointer_cast<FrameButton>(part(buttonPath));
    if (m_button) {
        m_button->setEnabled(true);
        m_buttonListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
            if (alive) startClose();
        });
        m_button->addEventListener(FrameButton::CLICK, m_buttonListener);
    }
    m_holder = std::dynamic_pointer_cast<platform::Container>(part("storyHolder"));
    if (!m_holder) {
        std::cerr << "zarrow: puzzle: the layout has no storyHolder\n";
        m_built.reset();
        return false;
    }
    // Dividing by the scale gives the size in the holder's own units: 300 wide at scale 0.5 is 600
    // inside. The tiny minimum avoids dividing by zero. It is measured before the pieces go in, as
    // they could change it.
    const double w = m_holder->width() / std::max(1e-9, m_holder->scaleX());
    const double h = m_holder->height() / std::max(1e-9, m_holder->scaleY());
    // The black ground goes in before the board is made, so it lies behind the pieces.
    m_holder->addChild(std::make_shared<platform::Quad>(std::max(1.0, w), std::max(1.0, h), 0x000000));
    m_holder->setTouchable(true);
    return true;
}

void PuzzleScreen::setCaption(const std::string& value) {
    if (m_caption) m_caption->setText(value);
}

void PuzzleScreen::setCountCaption() {
    if (m_record->areAllThePieces()) setCaption(text("puzzle.solve", "Solve the puzzle"));
    else
        setCaption(std::to_string(m_record->countPiecesFound()) + "/" + std::to_string(m_record->total()) + " " +
                   text("puzzle.pieces", "pieces found"));
}

void PuzzleScreen::startFlight() {
    const auto& piece = m_record->newPiece();
    const auto* texture = Assets::getTexture(PICTURE_TEXTURE).get();
    // Without pixels to cut there is nothing to fly, so the piece lands at once and still reaches
    // the record.
    if (!texture || !texture->bitmap()) {
        land();
        return;
    }
    const platform::Bitmap& picture = *texture->bitmap();
    const double w = static_cast<double>(picture.width()) / m_record->cols();
    const double h = static_cast<double>(picture.height()) / m_record->rows();
    // The id gives the place in the picture, by the same numbering as the board's: with 4 columns,
    // piece 6 is cut from column 2, row 1.
    const int32_t col = piece[0] % m_record->cols(), row = piece[0] / m_record->cols();
    platform::Bitmap cut(std::max(1, static_cast<int32_t>(w)), std::max(1, static_cast<int32_t>(h)));
    cut.copyPixels(picture, platform::Rectangle{w * col, h * row, w, h}, {0, 0});
    Assets::registerTextureImage(PIECE_TEXTURE, cut, true);
    m_piece = std::make_shared<platform::Container>();
    m_piece->addChild(std::make_shared<platform::Quad>(w, h, 0xFFFFFF));
    auto image = std::make_shared<platform::Image>(Assets::getTexture(PIECE_TEXTURE));
    // Inset by 1 on each side, so the white quad behind shows as a thin border.
    image->setPosition(1, 1);
    image->setWidth(std::max(0.0, w - 2));
    image->setHeight(std::max(0.0, h - 2));
    m_piece->addChild(image);
    m_piece->setTouchable(false);
    // This also moves the hidden slot to its position, so the spot stays right when the landing
    // shows it.
    m_destination = m_board->getNewPieceSlot();
    auto& ui = Zarrow::i().uiHolder();
    if (ui) ui->addChild(m_piece);
    double sw = 1136, sh = 640;
    if (auto* engine = platform::DisplayEngine::current(); engine && engine->stage()) {
        sw = engine->stage()->stageWidth();
        sh = engine->stage()->stageHeight();
    }
    if (m_landscape) {
        m_piece->setRotation(0);
        m_piece->setPosition((sw - w) / 2, (sh - h) / 2);
    } else {
        // Turned a quarter, the piece reaches h to the left of its origin and w down from it,
        // hence the plus sign. On a 640 x 1136 stage a 200 x 100 piece gets x = 370 and y = 468,
        // covering 270 to 370 and 468 to 668, which is the centre.
        m_piece->setRotation(std::numbers::pi / 2);
        m_piece->setPosition((sw + h) / 2, (sh - w) / 2);
    }
    look();
}

void PuzzleScreen::look() {
    // The clip is watched to its end even once the piece has landed (at once in portrait): its last frame hides it.
    if (closing()) return;
    FrameSprite* clip = m_pieceAnimation.get();
    // Without a clip both numbers are 1, so the first look counts as the end and lands the piece.
    const int32_t total = clip ? clip->totalFrames() : 1;
    const int32_t frame = clip ? clip->currentFrame() : 1;
    if (frame >= total) {
        if (clip) clip->setVisible(false);
        // The clip can get from before its middle to its end between two looks; the piece then
        // lands without flying.
        if (!m_flightStarted) {
            m_flightStarted = true;
            land();
        }
        return;
    }
    // The flight starts at the middle of the clip: with 40 frames, at the first look that finds
    // frame 20 or later. In portrait there is no flight and the piece lands right here.
    if (!m_flightStarted && frame * 2 >= total) {
        m_flightStarted = true;
        if (m_landscape && m_piece) {
            const auto& ui = Zarrow::i().uiHolder();
            // The destination is in stage coordinates, but the piece moves in those of its parent,
            // the UI holder.
            const platform::Point to = ui ? ui->globalToLocal(m_destination) : m_destination;
            platform::Scheduler::i().tween(m_piece, FLIGHT)->moveTo(to.x, to.y).onComplete(
                [this, alive = m_lifetime.token()] {
                    if (alive) land();
                });
        } else {
            land();
        }
    }
    Time::i().deferredProcesses().addProcess(LOOK_STEP, [this, alive = m_lifetime.token()] {
        if (alive) look();
    });
}

void PuzzleScreen::land() {
    // The end of the tween, look(), startFlight() and beforePost() can each ask for the landing;
    // the flag lets the first one through, so the piece is put on the record once.
    if (m_flightEnded || !m_board) return;
    m_flightEnded = true;
    if (m_piece) {
        // beforePost() can land the piece in mid-flight, and the tween must not go on moving it.
        platform::Scheduler::i().removeTweens(m_piece.get());
        m_piece->setVisible(false);
    }
    m_board->setNewPieceSlot();
    // After the board has taken the piece, since the count comes from the record.
    setCountCaption();
}

void PuzzleScreen::onCompleted() {
    setCaption(text("puzzle.congratulations", "Congratulations"));
    // Covers the separate pieces with the uncut picture.
    if (m_full) m_full->setVisible(true);
    if (!m_bookMode && m_finishAnimation) {
        m_finishAnimation->setVisible(true);
        m_finishAnimation->gotoAndPlay(1);
    }
    if (!m_message) return;
    double sw = 1136, sh = 640;
    if (auto* engine = platform::DisplayEngine::current(); engine && engine->stage()) {
        sw = engine->stage()->stageWidth();
        sh = engine->stage()->stageHeight();
    }
    // Read before the turn, because the centring below works with the unrotated sizes, as in
    // startFlight().
    const double w = m_message->width(), h = m_message->height();
    m_message->setRotation(m_landscape ? 0 : std::numbers::pi / 2);
    if (m_landscape) m_message->setPosition((sw - w) / 2, (sh - h) / 2);
    else m_message->setPosition((sw + h) / 2, (sh - w) / 2);
    m_message->setVisible(true);
    Time::i().deferredProcesses().addProcess(MESSAGE_TIME, [this, alive = m_lifetime.token()] {
        if (!alive || !m_message) return;
        // Only taken off the stage; the member keeps the picture until disposeScreen().
        m_message->removeFromParent();
        m_message->setVisible(false);
    });
}

void PuzzleScreen::beforePost() {
    // Closing before the landing would lose the won piece, so it lands now, ahead of the save
    // below. Setting m_flightStarted keeps a later look() from launching it again.
    if (!m_bookMode && m_board && !m_flightEnded && m_record->newPiece().size() == 2) {
        m_flightStarted = true;
        land();
    }
    if (m_message) platform::Scheduler::i().removeTweens(m_message.get());
    if (m_board && !m_initiallyComplete) m_board->saveProgress(nullptr);
}

void PuzzleScreen::applyOrientation(bool landscape) {
    // Kept for startFlight(), look() and onCompleted(), which place things on the stage outside
    // the layout and must know which way to turn them.
    m_landscape = landscape;
    BookLevelScreen::applyOrientation(landscape);
}

void PuzzleScreen::disposeScreen() {
    if (m_button) m_button->removeEventListener(FrameButton::CLICK, m_buttonListener);
    m_button.reset();
    if (m_board) {
        m_board->removeEventListener(PuzzleEvent::CHECK_PUZZLE_COMPLETED, m_completeListener);
        // Done while the holder still exists, so the pieces go before the container they sit in.
        m_board->dispose();
    }
    m_board.reset();
    // Moving the pointer out leaves the member null, so a second call skips this and the message
    // timer finds nothing to hide.
    if (auto message = std::move(m_message)) {
        message->removeFromParent();
        message->dispose();
    }
    if (auto piece = std::move(m_piece)) {
        platform::Scheduler::i().removeTweens(piece.get());
        piece->removeFromParent();
        piece->dispose();
        // This texture exists only if a flight was set up, so it goes along with the piece.
        Assets::disposeTexture(PIECE_TEXTURE);
    }
    m_full.reset();
    m_caption.reset();
    m_holder.reset();
    m_pieceAnimation.reset();
    m_finishAnimation.reset();
    m_built.reset();
    // Released last, after the images that show them have been let go.
    Assets::disposeTexture(PICTURE_TEXTURE);
    Assets::disposeTexture(MESSAGE_TEXTURE);
}

} // namespace zarrow
