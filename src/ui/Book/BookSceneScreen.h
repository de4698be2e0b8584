#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "ui/JITScreen.h"

#include <map>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class Image;
class TextField;
} // namespace zarrow::platform

namespace zarrow {

class BookIndexScreen;
class FrameButton;
class MessagePopup;
class ScreenBlocker;

// One open scene of the story book, over its index: the scene's pictures loaded once, shown page by page (each page
// draws some of them over each other, with a caption), Prev and Next turning. Exit or the back key closes it and
// leaves the index as it was; a picture that does not load brings the offline prompt.
class BookSceneScreen : public JITScreen, public std::enable_shared_from_this<BookSceneScreen> {
public:
    static inline const std::string NAME = "bookScene";
    static inline const std::string PICTURE_PREFIX = "bookObject";
    static constexpr double CONNECTION_TIMEOUT = 2;
    static constexpr double PROMPT_AGAIN_AFTER = 1.5;

    BookSceneScreen(int32_t scene, BookIndexScreen* index);
    ~BookSceneScreen() override;

    void loadAndDisplay(bool showLoading = true, bool hideLoadingOnComplete = true) override;
    void destroyScreen(bool fromBackKey) override;
    bool isDisposed() const { return m_disposed; }
    int32_t currentPage() const { return m_page; }
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    platform::Container* holder() const { return m_holder.get(); }
    platform::TextField* caption() const { return m_caption.get(); }
    FrameButton* exitButton() const { return m_exit.get(); }
    FrameButton* prevButton() const { return m_prev.get(); }
    FrameButton* nextButton() const { return m_next.get(); }
    std::shared_ptr<MessagePopup> prompt() const;
    void turn(int32_t pages);
    void exit();

    // Whether the clock's cancel button was pressed since the last Connect; shared by every viewer.
    static bool loadingCancelled();

protected:
    void queueScreenAssets(platform::LoaderQueue& queue) override;
    void onAssetsLoaded() override;
    void onLoadErrorImpl(platform::LoaderQueue& queue, const std::string& error) override;

private:
    void showPage();
    void showPrompt();
    void connect();
    void skip();

    int32_t m_scene;
    BookIndexScreen* m_index;
    int32_t m_page = 0;
    std::shared_ptr<platform::Container> m_layout, m_holder;
    std::shared_ptr<platform::TextField> m_caption;
    std::shared_ptr<FrameButton> m_exit, m_prev, m_next;
    std::shared_ptr<ScreenBlocker> m_blocker;
    std::map<std::string, std::shared_ptr<platform::Image>> m_pictures;
    std::weak_ptr<MessagePopup> m_prompt;
    RotationManager::Listener m_orientation;
    platform::EventListener m_exitListener, m_prevListener, m_nextListener;
    bool m_disposed = false;
    std::shared_ptr<BookSceneScreen> m_self;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
