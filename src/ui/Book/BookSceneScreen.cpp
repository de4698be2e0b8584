/*
 * Shows the pages of one book scene, with pictures and a caption, over the index that opened it.
 * The scene's asset list decides what is loaded; onAssetsLoaded turns the results into images kept
 * by name, and showPage puts those of the current page into the holder. A load error leads to a
 * prompt, whose buttons either go through connect to a new load or skip the scene. A scene that
 * was laid out ends in exit, one that was not ends in skip, and both release m_self last.
 */
#include "ui/Book/BookSceneScreen.h"

#include "Constants.h"
#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "foundation/StringUtil.h"
#include "foundation/Time.h"
#include "loading/AtlasPack.h"
#include "logic/LogicFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "progress/BookConfig.h"
#include "ui/Book/BookIndexScreen.h"
#include "ui/IntermediateLoading.h"
#include "ui/MessagePopup.h"
#include "ui/PackLayout.h"
#include "ui/Story/BookLevelScreen.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "util/PlatformUtils.h"
#include "util/URLMonitor.h"

#include <iostream>

namespace zarrow {

namespace {
// Static, so the answer outlasts the screen that a cancel ends. It stays true until the next
// connect or the registered reset clears it.
bool& cancelled() {
    static bool flag = false;
    return flag;
}
const bool registered = platform::ResetRegistry::add("BookSceneScreen", [] { cancelled() = false; },
                                                     platform::ResetRegistry::GAME);

// Null when there is no index, when its book file is not loaded yet, or when its config is not a
// BookConfig, so callers have to check.
const BookConfig* storyConfig(const BookIndexScreen* index) {
    return index ? dynamic_cast<const BookConfig*>(index->config()) : nullptr;
}
} // namespace

bool BookSceneScreen::loadingCancelled() { return cancelled(); }

// The index is held as a plain pointer and read again on each page change, so it must outlive the
// scene's use of it.
BookSceneScreen::BookSceneScreen(int32_t scene, BookIndexScreen* index) : JITScreen(NAME), m_scene(scene), m_index(index) {}

BookSceneScreen::~BookSceneScreen() {
    m_lifetime.reset();
    PackLayout::stopFollowing(m_orientation);
    // The prompt can still be on display when the screen goes, since m_prompt is a weak reference
    // and does not control its life.
    if (auto popup = m_prompt.lock()) MessagePopup::dismissQuietly(popup);
}

std::shared_ptr<MessagePopup> BookSceneScreen::prompt() const { return MessagePopup::stillOpen(m_prompt); }

void BookSceneScreen::loadAndDisplay(bool showLoading, bool hideLoadingOnComplete) {
    if (m_disposed) return;
    m_self = shared_from_this();
    JITScreen::loadAndDisplay(showLoading, hideLoadingOnComplete);
}

void BookSceneScreen::queueScreenAssets(platform::LoaderQueue& queue) {
    const BookConfig* config = storyConfig(m_index);
    const platform::XmlElement scene = config ? config->getScene(m_scene) : platform::XmlElement();
    const platform::XmlElement assets = scene.child("assets");
    const std::string path = assets.attribute("path");
    for (const platform::XmlElement& asset : assets.children("asset")) {
        const std::string file = asset.attribute("file");
        // With path "p/[VERSION]/" and file "a.png", expand receives "p/[VERSION]/[HRES]a.png";
        // the first [VERSION] in its result then becomes the version.
        const std::string url = StringUtil::replaceFirstOccurrence(PlatformUtils::expand(path + "[HRES]" + file), "[VERSION]",
                                                                   Constants::VERSION);
        // The prefixed file name is the key under which onAssetsLoaded fetches the picture and
        // showPage looks it up.
        queue.append(platform::LoaderKind::Image, url, PICTURE_PREFIX + file);
    }
}

void BookSceneScreen::onAssetsLoaded() {
    if (m_disposed) return;
    const BookConfig* config = storyConfig(m_index);
    // With no such scene nothing could be shown or paged, so the viewer ends here, before any
    // layout exists.
    if (!config || !config->getScene(m_scene)) {
        std::cerr << "zarrow: book scene " << m_scene << ": the book file has no such scene\n";
        IntermediateLoading::hide();
        skip();
        return;
    }
    try {
        m_layout = PackLayout::build(MapAtlasPack::i(), "storyBook", "ZRWmap.swfpck");
    } catch (const std::exception& e) {
        std::cerr << "zarrow: book scene: " << e.what() << "\n";
        IntermediateLoading::hide();
        skip();
        return;
    }
    auto part = [this](const std::string& path) { return ClipParser::getChildByPath(*m_layout, path); };
    // The clip is the one the index uses too, so the index's own parts are hidden here; backBtn
    // serves as the exit button instead of exitBtn.
    for (const char* hidden : {"exitBtn", "pageBackground", "logo"})
        if (auto p = part(hidden)) p->setVisible(false);
    if (auto pages = part("bookPages")) pages->setTouchable(false);
    for (const char* side : {"left", "right"}) {
        for (int k = 1; k <= 3; ++k) {
            // For left and 2 this hides leftSlot2, leftSlot2Btn and leftTooltip2.
            const std::string n = std::to_string(k);
            for (const std::string& name : {std::string(side) + "Slot" + n, std::string(side) + "Slot" + n + "Btn",
                                            std::string(side) + "Tooltip" + n})
                if (auto p = part(name)) p->setVisible(false);
        }
    }
    m_exit = std::dynamic_pointer_cast<FrameButton>(part("backBtn"));
    if (m_exit) m_exit->setText(Locale::i().getString("text.exit", "Exit"), "back_label.back_efct");
    m_prev = std::dynamic_pointer_cast<FrameButton>(part("prevBtn"));
    m_next = std::dynamic_pointer_cast<FrameButton>(part("nextBtn"));
    auto alive = m_lifetime.token();
    m_exitListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive) exit();
    });
    m_prevListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive) turn(-1);
    });
    m_nextListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive) turn(+1);
    });
    if (m_exit) m_exit->addEventListener(FrameButton::CLICK, m_exitListener);
    if (m_prev) {
        m_prev->addEventListener(FrameButton::CLICK, m_prevListener);
        m_prev->setEnabled(false);
    }
    if (m_next) {
        m_next->addEventListener(FrameButton::CLICK, m_nextListener);
        m_next->setEnabled(false);
    }
    // Touches stop at the viewer: the index beneath keeps its state.
    m_blocker = std::make_shared<ScreenBlocker>(0, 0);
    // Position 0 puts the blocker beneath the clip's other parts, so the buttons above it can
    // still be pressed.
    m_layout->addChildAt(m_blocker, 0);
    m_holder = std::dynamic_pointer_cast<platform::Container>(part("storyHolder"));
    m_caption = std::dynamic_pointer_cast<platform::TextField>(part("storyText_label.storyText_efct"));
    for (const platform::XmlElement& asset : config->getScene(m_scene).child("assets").children("asset")) {
        const std::string name = PICTURE_PREFIX + asset.attribute("file");
        auto content = loadedContent(name);
        // A picture that did not arrive is left out of m_pictures, and showPage then passes over
        // it.
        if (!content || !content->image) continue;
        auto image = std::make_shared<platform::Image>(platform::Texture::fromBitmap(*content->image));
        image->setTouchable(false);
        m_pictures[name] = image;
    }
    m_page = 0;
    if (auto& holder = Zarrow::i().uiHolder()) holder->addChild(m_layout);
    PackLayout::follow(m_orientation, [this, alive](bool landscape) {
        if (alive && m_layout) BookLevelScreen::turnWithDevice(*m_layout, landscape);
    });
    showPage();
    Time::i().deferredProcesses().addProcess(1, [this, alive] {
        if (alive && !m_disposed) IntermediateLoading::hide();
    });
}

void BookSceneScreen::showPage() {
    const BookConfig* config = storyConfig(m_index);
    if (!config || !m_holder) return;
    // Removing the images does not destroy them: m_pictures still owns them, so turning back
    // reuses the same objects.
    m_holder->removeChildren();
    const platform::XmlElement page = config->getScenePage(m_scene, m_page);
    if (m_caption) m_caption->setText(Locale::i().getString(page.childText("caption"), "Story text"));
    for (const platform::XmlElement& asset : page.children("asset")) {
        // A picture the scene's list does not name was never loaded: the page shows the others.
        const auto found = m_pictures.find(PICTURE_PREFIX + asset.attribute("file"));
        if (found != m_pictures.end()) m_holder->addChild(found->second);
    }
    const int32_t pages = config->scenePageCount(m_scene);
    if (m_prev) m_prev->setEnabled(m_page > 0);
    // Pages count from 0. With 4 pages Next works on 0 to 2 and stops on 3; with one page both
    // buttons stay off.
    if (m_next) m_next->setEnabled(m_page < pages - 1);
}

void BookSceneScreen::turn(int32_t pages) {
    const BookConfig* config = storyConfig(m_index);
    if (!config || m_disposed) return;
    const int32_t page = m_page + pages;
    // A step outside the scene is refused and the page stays: from page 3 of 4, +1 gives 4 and
    // returns.
    if (page < 0 || page >= config->scenePageCount(m_scene)) return;
    m_page = page;
    showPage();
}

void BookSceneScreen::exit() {
    if (m_disposed) return;
    // The images leave the holder before they and their textures are disposed, so the layout never
    // holds a disposed picture.
    if (m_holder) m_holder->removeChildren();
    for (auto& [name, image] : m_pictures) {
        if (image->texture()) image->texture()->dispose();
        image->dispose();
    }
    m_pictures.clear();
    if (m_exit) m_exit->removeEventListener(FrameButton::CLICK, m_exitListener);
    if (m_prev) m_prev->removeEventListener(FrameButton::CLICK, m_prevListener);
    if (m_next) m_next->removeEventListener(FrameButton::CLICK, m_nextListener);
    m_disposed = true;
    if (auto layout = std::move(m_layout)) {
        layout->removeFromParent();
        layout->dispose();
    }
    PackLayout::stopFollowing(m_orientation);
    JITScreen::destroyScreen(false);
    // Taken last because m_self may be the final owner: the screen can be destroyed as this
    // function returns, so callers must not touch members afterwards.
    auto self = std::move(m_self);
}

void BookSceneScreen::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(fromBackKey);
    if (!fromBackKey) return;
    // A layout means the scene was on display and needs the full teardown of exit.
    if (m_layout) {
        exit();
        return;
    }
    // Closed while its pictures load or its prompt waits: nothing of it shows, and the clock goes.
    disposeQueue();
    // This has to follow the queue's disposal, because skip may drop the last reference to the
    // screen.
    skip();
}

void BookSceneScreen::onLoadErrorImpl(platform::LoaderQueue&, const std::string& error) {
    std::cerr << "zarrow: book scene " << m_scene << ": " << error << "\n";
    disposeQueue();
    showPrompt();
    // showPrompt returns before hiding the clock when the screen is disposed or a prompt is
    // already open, so it is hidden here as well.
    IntermediateLoading::hide();
}

void BookSceneScreen::showPrompt() {
    // One prompt at a time: several failures in a row must not stack popups.
    if (m_disposed || prompt()) return;
    IntermediateLoading::hide();
    auto popup = std::make_shared<MessagePopup>();
    auto alive = m_lifetime.token();
    popup->setMessageButtonsAndCallback(
        BookLevelScreen::OFFLINE_TEXT, BookLevelScreen::CONNECT_LABEL, BookLevelScreen::SKIP_LABEL,
        [this, alive] {
            if (!alive) return;
            // Forgotten before connect runs, so that a failure there can open a new prompt instead
            // of finding this one.
            m_prompt.reset();
            connect();
        },
        [this, alive] {
            if (!alive) return;
            m_prompt.reset();
            skip();
        });
    popup->display();
    m_prompt = popup;
}

void BookSceneScreen::connect() {
    // An earlier cancel must not stop this attempt.
    cancelled() = false;
    auto alive = m_lifetime.token();
    IntermediateLoading::display([this, alive] {
        // The flag is set even if the screen is already gone, while skip needs it alive.
        cancelled() = true;
        if (alive) skip();
    });
    URLMonitor::i().testConnection(
        [this, alive] {
            // The test may succeed after the player has cancelled, and that late answer must not
            // start a load.
            if (!alive || m_disposed || cancelled()) return;
            LogicFacade* facade = Zarrow::i().playerIO();
            if (!facade) {
                showPrompt();
                return;
            }
            facade->synchronizeData(
                [this, alive] {
                    // The base version is called directly because m_self is still set from the
                    // first load.
                    if (alive && !m_disposed) JITScreen::loadAndDisplay();
                },
                [this, alive] {
                    if (alive) showPrompt();
                });
        },
        [this, alive] {
            if (!alive || cancelled()) return;
            // The prompt returns after a delay, not at once; the token is checked again because
            // the screen may end during the wait.
            Time::i().deferredProcesses().addProcess(PROMPT_AGAIN_AFTER, [this, alive] {
                if (alive) showPrompt();
            });
        },
        CONNECTION_TIMEOUT);
}

void BookSceneScreen::skip() {
    IntermediateLoading::hide();
    // Marked first, so that late answers from the connection or synchronization neither load nor
    // prompt again.
    m_disposed = true;
    // Nothing of the scene shows: its name leaves the stack now, so the next back press closes the index.
    JITScreen::destroyScreen(false);
    // Released at the very end, since this may destroy the screen.
    auto self = std::move(m_self);
}

} // namespace zarrow
