#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Point.h"
#include "ui/JITScreen.h"

#include <array>
#include <memory>
#include <vector>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class BookIndexConfig;
class BookSlot;
class FrameButton;
class LevelSummaryVO;

// The current book's index as an open book: a spread of two pages of three slots, locked or open by the levels won.
// It loads the book file, fills the spread at the page of the first locked slot once the levels are read, and turns
// two pages at a time; Exit or the back key rebuilds the map. BookScreen (story books) and BookPuzzlesScreen
// (puzzle books) are its two forms.
class BookIndexScreen : public JITScreen, public std::enable_shared_from_this<BookIndexScreen> {
public:
    static inline const std::string NAME = "book";
    static inline const std::string BOOK_ITEM = "bookXML";
    static constexpr int32_t SCENES_PER_PAGE = 3;
    static constexpr double HIDE_LOADING_AFTER = 1;

    ~BookIndexScreen() override;

    // The index open now, or null.
    static BookIndexScreen* current();

    void loadAndDisplay(bool showLoading = true, bool hideLoadingOnComplete = true) override;
    void destroyScreen(bool fromBackKey) override;

    bool puzzle() const { return m_puzzle; }
    const BookIndexConfig* config() const { return m_config.get(); }
    int32_t currentLevel() const { return m_level; }
    int32_t currentPage() const { return m_page; }
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    const std::vector<std::unique_ptr<BookSlot>>& slots() const { return m_slots; }
    FrameButton* exitButton() const { return m_exit.get(); }
    FrameButton* prevButton() const { return m_prev.get(); }
    FrameButton* nextButton() const { return m_next.get(); }
    bool closed() const { return m_closed; }
    void turn(int32_t pages);
    void close();

protected:
    explicit BookIndexScreen(bool puzzle);
    void queueScreenAssets(platform::LoaderQueue& queue) override;
    void onAssetsLoaded() override;
    void onLoadErrorImpl(platform::LoaderQueue& queue, const std::string& error) override;

private:
    void onLevels(const std::vector<LevelSummaryVO>& levels);
    void fill();
    void fail(const std::string& error);
    void applyOrientation(bool landscape);

    bool m_puzzle;
    std::unique_ptr<BookIndexConfig> m_config;
    std::shared_ptr<platform::Container> m_layout;
    std::vector<std::unique_ptr<BookSlot>> m_slots;
    std::shared_ptr<FrameButton> m_exit, m_prev, m_next;
    platform::Point m_prevAt, m_nextAt;
    int32_t m_level = 0;
    int32_t m_page = 0;
    bool m_closed = false;
    RotationManager::Listener m_orientation;
    platform::EventListener m_exitListener, m_prevListener, m_nextListener;
    std::shared_ptr<BookIndexScreen> m_self;
    platform::Lifetime m_lifetime;
};

// The story book's index.
class BookScreen : public BookIndexScreen {
public:
    BookScreen() : BookIndexScreen(false) {}
};

// The puzzle book's index.
class BookPuzzlesScreen : public BookIndexScreen {
public:
    BookPuzzlesScreen() : BookIndexScreen(true) {}
};

} // namespace zarrow
