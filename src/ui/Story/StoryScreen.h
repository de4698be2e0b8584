#pragma once

#include "platform/core/EventListener.h"
#include "progress/LevelVO.h"
#include "ui/Story/BookLevelScreen.h"

#include <optional>
#include <vector>

namespace zarrow::platform {
class Image;
class TextField;
} // namespace zarrow::platform

namespace zarrow {

class FrameButton;
class FrameSprite;

// After a won level of a story book: an animated book opens on the level's scene of layered pictures, reveals the
// picture the level unlocks and shows the scene's caption; Continue (or the back key) leads on to the map.
class StoryScreen : public BookLevelScreen {
public:
    static inline const std::string NAME = "story";
    static inline const std::string SYMBOL = "story";
    static constexpr double CAPTION_STEP = 0.0416;
    // Frames before the book clip's end at which the caption shows.
    static constexpr int32_t CAPTION_FRAMES_BEFORE_END = 20;
    static constexpr int32_t PAPER_FRAME = 23;

    // The screen of the won level; it keeps itself alive until its close road ends.
    static std::shared_ptr<StoryScreen> open(int32_t levelIndex, std::function<void()> onClose, bool showLoading);

    StoryScreen(int32_t levelIndex, std::function<void()> onClose);
    ~StoryScreen() override;

    FrameSprite* book() const { return m_book.get(); }
    platform::TextField* caption() const { return m_caption.get(); }
    FrameButton* continueButton() const { return m_continue.get(); }
    const std::vector<std::shared_ptr<platform::Image>>& pictures() const { return m_pictures; }
    platform::Image* unlockedPicture() const { return m_unlocked.get(); }
    const std::vector<std::string>& textureNames() const { return m_textures; }
    // Where each picture goes among the holder's children: the record's layers, clamped to the children there are.
    static std::vector<int32_t> clampedLayers(const std::vector<int32_t>& layers, int32_t children);

protected:
    std::string testedPicture() const override;
    void queueScreenAssets(platform::LoaderQueue& queue) override;
    bool build() override;
    void disposeScreen() override;

private:
    std::shared_ptr<platform::Image> picture(const std::string& item);
    void sortLayers(platform::Container& holder);
    void checkCaption();
    void showCaption();
    void after(double seconds, std::function<void()> step);

    std::optional<LevelVO> m_level;
    std::shared_ptr<FrameSprite> m_book;
    std::shared_ptr<platform::TextField> m_caption;
    std::shared_ptr<FrameButton> m_continue;
    std::vector<std::shared_ptr<platform::Image>> m_pictures;
    std::shared_ptr<platform::Image> m_unlocked;
    std::vector<std::string> m_textures;
    int32_t m_targetFrame = 1;
    bool m_captionShown = false;
    platform::EventListener m_continueListener, m_completeListener;
};

} // namespace zarrow
