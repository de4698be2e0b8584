/*
 * Loads a book's XML file, lays out the open-book clip and shows six slots at a time, starting
 * from the spread that fits the player's levels. Control runs from loadAndDisplay through the
 * queue to onAssetsLoaded, which builds the config and layout, and on to onLevels when the facade
 * answers; until then both page buttons stay disabled. After that, turn changes m_page and fill
 * redraws from it. The screen holds itself through m_self until close, and its callbacks check a
 * lifetime token because they can outlast it.
 */
#include "ui/Book/BookIndexScreen.h"

#include "Constants.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "foundation/Time.h"
#include "loading/AtlasPack.h"
#include "logic/LevelSummaryVO.h"
#include "logic/LogicFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "progress/BookConfig.h"
#include "progress/BookPuzzlesConfig.h"
#include "ui/Book/BookSlot.h"
#include "ui/IntermediateLoading.h"
#include "ui/MessagePopup.h"
#include "ui/PackLayout.h"
#include "ui/Story/BookLevelScreen.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"

#include <iostream>

namespace zarrow {

namespace {
std::weak_ptr<BookIndexScreen>& openScreen() {
    static std::weak_ptr<BookIndexScreen> screen;
    return screen;
}
const bool registered = platform::ResetRegistry::add("BookIndexScreen", [] { openScreen().reset(); },
                                                     platform::ResetRegistry::GAME);
} // namespace

BookIndexScreen* BookIndexScreen::current() {
    auto screen = openScreen().lock();
    // The local lock ends on return, so the pointer stays valid only as long as something else,
    // normally m_self, holds the screen. Do not keep it past close.
    return screen && !screen->closed() ? screen.get() : nullptr;
}

BookIndexScreen::BookIndexScreen(bool puzzle) : JITScreen(NAME), m_puzzle(puzzle) {}

BookIndexScreen::~BookIndexScreen() {
    // Ending the lifetime first lets pending callbacks see a dead token before the members they
    // use are destroyed.
    m_lifetime.reset();
    PackLayout::stopFollowing(m_orientation);
}

void BookIndexScreen::loadAndDisplay(bool showLoading, bool hideLoadingOnComplete) {
    m_self = shared_from_this();
    openScreen() = m_self;
    JITScreen::loadAndDisplay(showLoading, hideLoadingOnComplete);
}

void BookIndexScreen::queueScreenAssets(platform::LoaderQueue& queue) {
    queue.append(platform::LoaderKind::Xml,
                 "content/v" + Constants::VERSION + "/progress/Books/" + Zarrow::i().book() + "/book.xml", BOOK_ITEM);
}

void BookIndexScreen::onLoadErrorImpl(platform::LoaderQueue&, const std::string& error) {
    disposeQueue();
    fail(error);
}

void BookIndexScreen::fail(const std::string& error) {
    // Without its book file the index has nothing to show: the player is told, and the map comes back.
    std::cerr << "zarrow: book index: " << error << "\n";
    IntermediateLoading::hide();
    auto popup = std::make_shared<MessagePopup>();
    popup->changeText(Locale::i().getString("ConnectionError", "The book could not be opened."));
    auto alive = m_lifetime.token();
    // The index stays open behind the popup, held by m_self; closing the popup closes the index,
    // which brings the map back.
    popup->setCloseCallback([this, alive] {
        if (alive) close();
    });
    popup->display();
}

void BookIndexScreen::onAssetsLoaded() {
    if (m_closed) return;
    auto content = loadedContent(BOOK_ITEM);
    try {
        // Throwing here sends a missing file down the same path as a file the config rejects or a
        // layout that cannot be built.
        if (!content || !content->xml) throw BookFileError(loadedUrl(BOOK_ITEM) + ": not loaded");
        if (m_puzzle) m_config = std::make_unique<BookPuzzlesConfig>(content->xml, loadedUrl(BOOK_ITEM));
        else m_config = std::make_unique<BookConfig>(content->xml, loadedUrl(BOOK_ITEM));
        m_layout = PackLayout::build(MapAtlasPack::i(), "storyBook", "ZRWmap.swfpck");
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    // The switch to the book comes after the steps that can throw, so a failed load never makes
    // it.
    Zarrow::i().displayBook();
    auto part = [this](const std::string& path) { return ClipParser::getChildByPath(*m_layout, path); };
    if (auto back = part("backBtn")) back->setVisible(false);
    m_exit = std::dynamic_pointer_cast<FrameButton>(part("exitBtn"));
    if (!m_puzzle && m_exit) m_exit->setText(Locale::i().getString("text.exit", "Exit"), "exit_label.exit_efct");
    for (const char* hidden : {"storyText_label.storyText_efct", "descriptionContainer"})
        if (auto p = part(hidden)) p->setVisible(false);
    if (auto pages = part("bookPages")) pages->setTouchable(false);
    // The order matters: left 1 to 3, then right 1 to 3, gives the indices 0 to 5 that fill turns
    // into scene numbers.
    for (const char* side : {"left", "right"}) {
        for (int32_t k = 1; k <= SCENES_PER_PAGE; ++k) m_slots.push_back(std::make_unique<BookSlot>(*m_layout, side, k, this, m_puzzle));
    }
    auto alive = m_lifetime.token();
    m_exitListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive) close();
    });
    m_prevListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive) turn(-2);
    });
    m_nextListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive) turn(+2);
    });
    m_prev = std::dynamic_pointer_cast<FrameButton>(part("prevBtn"));
    m_next = std::dynamic_pointer_cast<FrameButton>(part("nextBtn"));
    if (m_exit) m_exit->addEventListener(FrameButton::CLICK, m_exitListener);
    if (m_prev) {
        // The position in the clip is kept so that applyOrientation can restore it before the
        // layout is turned.
        m_prevAt = {m_prev->x(), m_prev->y()};
        m_prev->addEventListener(FrameButton::CLICK, m_prevListener);
        m_prev->setEnabled(false);
    }
    if (m_next) {
        m_nextAt = {m_next->x(), m_next->y()};
        m_next->addEventListener(FrameButton::CLICK, m_nextListener);
        m_next->setEnabled(false);
    }
    m_page = 0;
    if (auto& holder = Zarrow::i().uiHolder()) holder->addChild(m_layout);
    PackLayout::follow(m_orientation, [this, alive](bool landscape) {
        if (alive && m_layout) applyOrientation(landscape);
    });
    if (LogicFacade* facade = Zarrow::i().playerIO()) {
        facade->getLevelsData(Zarrow::i().book(), [this, alive](const std::vector<LevelSummaryVO>& levels) {
            if (alive && !m_closed) onLevels(levels);
        });
    }
}

void BookIndexScreen::onLevels(const std::vector<LevelSummaryVO>& levels) {
    // The last entry's index stands for the player's progress, so the order of the list matters;
    // an empty list counts as level 0.
    m_level = levels.empty() ? 0 : levels.back().index();
    m_page = m_config->getIndexPage(m_level);
    fill();
    Time::i().deferredProcesses().addProcess(HIDE_LOADING_AFTER, [this, alive = m_lifetime.token()] {
        if (alive && !m_closed) IntermediateLoading::hide();
    });
}

void BookIndexScreen::fill() {
    // Scene numbers start at 1 and run on across pages. With m_page 2, the second slot on the
    // right has i = 4 and gets scene 2 * 3 + 4 + 1 = 11.
    for (size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i]->configure(m_config->getIndexScene(m_page * SCENES_PER_PAGE + static_cast<int32_t>(i) + 1), m_level);
    if (m_prev) m_prev->setEnabled(m_page > 0);
    // A puzzle book's limit is one page lower. With 6 pages and m_page 4, Next is off for a puzzle
    // book (4 < 4 fails) and still on for a story book (4 < 5).
    if (m_next) m_next->setEnabled(m_page < m_config->indexPageCount() - (m_puzzle ? 2 : 1));
}

void BookIndexScreen::turn(int32_t pages) {
    if (!m_config || m_closed) return;
    // The buttons decide the reach: a story book's last spread may start past its last page, its slots found by
    // number.
    const int32_t last = m_config->indexPageCount() - (m_puzzle ? 2 : 1);
    // The sign of the step picks which limit counts; at the limit the step is refused, not
    // shortened.
    if (pages > 0 ? m_page >= last : m_page <= 0) return;
    m_page += pages;
    fill();
}

void BookIndexScreen::applyOrientation(bool landscape) {
    if (m_prev) m_prev->setPosition(m_prevAt.x, m_prevAt.y);
    if (m_next) m_next->setPosition(m_nextAt.x, m_nextAt.y);
    BookLevelScreen::turnWithDevice(*m_layout, landscape);
}

void BookIndexScreen::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(fromBackKey);
    if (fromBackKey) close();
}

void BookIndexScreen::close() {
    if (m_closed) return;
    // Set before the teardown, so a second call arriving during it returns at once.
    m_closed = true;
    // m_self may be the last owner, and members are still used below, so the local keeps the
    // screen alive to the end of the function.
    auto self = std::move(m_self);
    JITScreen::destroyScreen(false);
    disposeQueue();
    IntermediateLoading::hide();
    if (m_exit) m_exit->removeEventListener(FrameButton::CLICK, m_exitListener);
    if (m_prev) m_prev->removeEventListener(FrameButton::CLICK, m_prevListener);
    if (m_next) m_next->removeEventListener(FrameButton::CLICK, m_nextListener);
    // The slots were built on the layout, so they go before it is disposed.
    m_slots.clear();
    if (auto layout = std::move(m_layout)) {
        layout->removeFromParent();
        layout->dispose();
    }
    PackLayout::stopFollowing(m_orientation);
    m_lifetime.reset();
    Zarrow::i().displayMap();
}

} // namespace zarrow
