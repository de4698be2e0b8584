/*
 * Builds the story scene of a won level and runs its timeline. open() creates the screen and
 * starts loading; the level's story record supplies both the queued assets and the pictures that
 * build() later fetches by the same item names. build() places them in the packed layout, wires
 * the book clip and the Continue button, and schedules the fade-in, the book and the reveal by
 * delayed steps. The caption has two triggers, a frame poll and the clip's COMPLETE event, and
 * m_captionShown lets just one of them act. Delayed calls and listeners test a lifetime token
 * before they touch the screen, and disposeScreen() undoes what build() set up.
 */
#include "ui/Story/StoryScreen.h"

#include "Constants.h"
#include "DynamicCache/LevelAssetsCacheHelper.h"
#include "Zarrow.h"
#include "foundation/Assets.h"
#include "foundation/Locale.h"
#include "foundation/SfxMgr.h"
#include "foundation/Time.h"
#include "gameplay/core/View/Board/EndGame/WinObjectsPack.h"
#include "loading/AtlasPack.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "progress/Progress.h"
#include "ui/PackLayout.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameSprite.h"
#include "util/PlatformUtils.h"

#include <algorithm>
#include <iostream>

namespace zarrow {

std::shared_ptr<StoryScreen> StoryScreen::open(int32_t levelIndex, std::function<void()> onClose, bool showLoading) {
    // Loading starts after construction, not inside it: a virtual call from a base constructor
    // would not reach this class's overrides.
    auto screen = std::make_shared<StoryScreen>(levelIndex, std::move(onClose));
    screen->loadAndDisplay(showLoading);
    return screen;
}

StoryScreen::StoryScreen(int32_t levelIndex, std::function<void()> onClose)
    : BookLevelScreen(NAME, levelIndex, std::move(onClose), true) {
    // Without player progress m_level stays empty; queueScreenAssets() then queues nothing and
    // build() returns false.
    if (Progress* progress = Zarrow::i().playerProgress()) m_level = progress->getLevel(levelIndex);
}

// A virtual call in a destructor runs this class's own version, so a class derived from this one
// has to release its own things itself.
StoryScreen::~StoryScreen() { disposeScreen(); }

std::string StoryScreen::testedPicture() const {
    if (!m_level || !m_level->story()) return {};
    const auto& story = *m_level->story();
    return PlatformUtils::expand(story.path() + "[HRES]" + story.background());
}

void StoryScreen::queueScreenAssets(platform::LoaderQueue& queue) {
    if (m_level) LevelAssetsCacheHelper::queueStoryAssets(*m_level, "", queue);
}

// Turns a loaded item into an image that ignores touches, or returns null when the item has no
// picture. The texture is registered under the item's name, and that name is kept in m_textures so
// that disposeScreen() can give it back, even if a later picture fails.
std::shared_ptr<platform::Image> StoryScreen::picture(const std::string& item) {
    auto content = loadedContent(item);
    if (!content || !content->image) return nullptr;
    Assets::registerTextureImage(item, *content->image, true);
    m_textures.push_back(item);
    auto image = std::make_shared<platform::Image>(Assets::getTexture(item));
    image->setTouchable(false);
    return image;
}

// With 3 children the layers {-1, 1, 7} become {0, 1, 2}. The inner max keeps the upper bound at 0
// for an empty holder, because std::clamp requires the bounds in order.
std::vector<int32_t> StoryScreen::clampedLayers(const std::vector<int32_t>& layers, int32_t children) {
    std::vector<int32_t> out;
    for (int32_t layer : layers) out.push_back(std::clamp(layer, 0, std::max(0, children - 1)));
    return out;
}

bool StoryScreen::build() {
    if (!m_level || !m_level->story()) return false;
    const StoryVO& story = *m_level->story();
    std::vector<std::shared_ptr<platform::Image>> pictures;
    // The order matters: the background comes first, the story's objects follow in the record's
    // order, and the unlocked picture is last. pictures.back() below and the pairing with layers
    // in sortLayers() rely on it.
    for (const std::string& item : [&] {
             std::vector<std::string> names = {LevelAssetsCacheHelper::STORY_BACKGROUND};
             for (const auto& object : story.objects()) names.push_back(LevelAssetsCacheHelper::STORY_OBJECT_PREFIX + object);
             names.push_back(LevelAssetsCacheHelper::STORY_UNLOCKED);
             return names;
         }()) {
        auto image = picture(item);
        if (!image) {
            // One missing picture gives up the whole scene; the textures registered by earlier
            // rounds of the loop are released here.
            disposeScreen();
            return false;
        }
        pictures.push_back(std::move(image));
    }
    std::shared_ptr<platform::Container> layout;
    try {
        layout = PackLayout::build(GameAtlasPack::i(), SYMBOL, "ZRWui.swfpck");
    } catch (const std::exception& e) {
        std::cerr << "zarrow: story: " << e.what() << "\n";
        disposeScreen();
        return false;
    }
    auto part = [&layout](const std::string& path) { return ClipParser::getChildByPath(*layout, path); };
    if (auto piece = std::dynamic_pointer_cast<FrameSprite>(part("PieceAnimation"))) {
        piece->setLoop(false);
        piece->stop();
        piece->setVisible(false);
    }
    if (auto found = std::dynamic_pointer_cast<platform::TextField>(part("piecesFoundText_label.text_efct"))) {
        found->setText("");
        found->setVisible(false);
    }
    m_book = std::dynamic_pointer_cast<FrameSprite>(part("MainAnimation"));
    if (m_book) {
        m_book->setLoop(false);
        m_book->setTouchable(false);
        // The listeners are kept as members because removeEventListener() in disposeScreen() needs
        // the same objects again.
        m_completeListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
            if (alive) showCaption();
        });
        m_book->addEventListener(platform::DisplayEvent::COMPLETE, m_completeListener);
        // A clip of 120 frames gives 100. A clip of 21 frames or fewer gives at most 1, so the
        // first checkCaption() already shows the caption.
        m_targetFrame = m_book->totalFrames() - CAPTION_FRAMES_BEFORE_END;
        // The prize lies on the paper the book throws out.
        if (auto prize = WinObjectsPack::i().getPrize()) {
            // The paper is looked up in the sprite of the current frame, so the clip goes to that
            // frame for a moment and returns to frame 1 before it is played.
            m_book->gotoAndStop(PAPER_FRAME);
            if (auto* paper = dynamic_cast<platform::Container*>(
                    ClipParser::getChildByPath(m_book->currentFrameSprite(), "paperA").get())) {
                // The paper is measured before the prize becomes its child.
                const double w = paper->width(), h = paper->height();
                if (Constants::IS_MOBILE && prize->width() > 0 && prize->height() > 0 && w > 0 && h > 0) {
                    // The paper's own scale also applies to its child, so it is divided out. A
                    // paper 100 wide at scale 0.5 and a prize 50 wide give 100 / 50 / 0.5 = 4,
                    // which shows as 50 * 4 * 0.5 = 100. The max guards against division by zero.
                    prize->setScaleX(w / prize->width() / std::max(1e-9, paper->scaleX()));
                    prize->setScaleY(h / prize->height() / std::max(1e-9, paper->scaleY()));
                }
                prize->setTouchable(false);
                paper->addChild(prize);
            }
            m_book->gotoAndStop(1);
        }
    }
    m_caption = std::dynamic_pointer_cast<platform::TextField>(part("storyText_label.levelCompleted_magicObject_efct"));
    if (m_caption) {
        m_caption->setText("");
        m_caption->setVAlign(platform::VAlign::Center);
        m_caption->setY(m_caption->y() - 4);
    }
    m_continue = std::dynamic_pointer_cast<FrameButton>(part("ContinueTextBtn"));
    if (m_continue) {
        m_continue->setEnabled(false);
        m_continueListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
            if (alive) startClose();
        });
        m_continue->addEventListener(FrameButton::CLICK, m_continueListener);
    }
    auto holder = std::dynamic_pointer_cast<platform::Container>(part("storyHolder"));
    if (holder) {
        for (auto& image : pictures) holder->addChild(image);
        // Set only when there is a holder, so the reveal step tests it for null.
        m_unlocked = pictures.back();
        m_unlocked->setAlpha(0);
    }
    m_pictures = std::move(pictures);
    if (m_continue) m_continue->setEnabled(true);
    layout->setAlpha(0);
    showLayout(layout);
    // Sorting comes after the pictures have joined the holder and m_pictures has been filled,
    // since it clamps to the child count and walks that list.
    if (holder) sortLayers(*holder);
    // The timeline; the frame clock's deferred calls go with the display mode, and each step checks the layout.
    checkCaption();
    // The three delays all count from build(), not from each other: the page fades in at 1 s, the
    // book plays at 2 s and the unlocked picture appears at 3 s.
    after(1, [this] {
        if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("BookPage");
        platform::Scheduler::i().tween(this->layout(), 0.3)->fadeTo(1);
    });
    after(2, [this] {
        if (m_book) m_book->play();
        if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("BookFly");
    });
    after(3, [this] {
        if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("BookCharacter");
        if (m_unlocked) platform::Scheduler::i().tween(m_unlocked, 0.2)->fadeTo(1);
    });
    return true;
}

// Runs a step later unless the screen is gone, has no layout or is closing. The token is tested
// first because the steps hold a bare this.
void StoryScreen::after(double seconds, std::function<void()> step) {
    Time::i().deferredProcesses().addProcess(seconds, [this, step = std::move(step), alive = m_lifetime.token()] {
        if (alive && layout() && !closing()) step();
    });
}

void StoryScreen::sortLayers(platform::Container& holder) {
    // Each picture is taken out and put back at its layer among the others, in the record's order; a layer beyond
    // the holder's children goes to the nearest end.
    const auto layers = clampedLayers(m_level->story()->layers(), holder.numChildren());
    for (size_t i = 0; i < m_pictures.size() && i < layers.size(); ++i) {
        holder.removeChild(m_pictures[i].get());
        // The removal has already lowered the child count, so min() keeps the index at or below
        // the end. m_pictures holds the image while it is out of the holder.
        holder.addChildAt(m_pictures[i], std::min(layers[i], holder.numChildren()));
    }
}

// Polls by scheduling itself again every CAPTION_STEP seconds until the book reaches the target
// frame. Without a book the caption shows at once.
void StoryScreen::checkCaption() {
    if (closing() || m_captionShown) return;
    if (!m_book || m_book->currentFrame() >= m_targetFrame) {
        showCaption();
        return;
    }
    Time::i().deferredProcesses().addProcess(CAPTION_STEP, [this, alive = m_lifetime.token()] {
        if (alive && layout()) checkCaption();
    });
}

void StoryScreen::showCaption() {
    if (m_captionShown || !m_caption || !m_level || !m_level->story()) return;
    m_captionShown = true;
    m_caption->setText(Locale::i().getString(m_level->story()->caption(), "Story"));
}

// Can run more than once, after a failed build() and again from the destructor: pointers are
// tested and then reset, and lists are emptied. Listeners and tweens are removed while the
// pointers to their targets still exist, and the textures go after this screen has dropped its
// pictures.
void StoryScreen::disposeScreen() {
    if (m_book) {
        m_book->removeEventListener(platform::DisplayEvent::COMPLETE, m_completeListener);
        m_book->stop();
    }
    if (m_continue) m_continue->removeEventListener(FrameButton::CLICK, m_continueListener);
    if (auto& l = layout()) platform::Scheduler::i().removeTweens(l.get());
    if (m_unlocked) platform::Scheduler::i().removeTweens(m_unlocked.get());
    m_book.reset();
    m_continue.reset();
    m_caption.reset();
    m_unlocked.reset();
    m_pictures.clear();
    for (const std::string& name : m_textures) Assets::disposeTexture(name);
    m_textures.clear();
}

} // namespace zarrow
