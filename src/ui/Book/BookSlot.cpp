/*
 * Binds three named parts of a parsed layout (picture part, button, tooltip) into one slot and
 * fills them for an index scene. The constructor leaves the slot hidden; configure() decides
 * locked or open from the level given, sets the texts and starts a one-item queue, whose COMPLETE
 * listener puts the scaled thumbnail into the matching holder. A touch that ends on the button
 * leads to the tooltip or to open(), depending on m_locked. Scene number 0 stands for an empty
 * slot.
 */
#include "ui/Book/BookSlot.h"

#include "Constants.h"
#include "DynamicCache/PathResolver.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "foundation/StringUtil.h"
#include "foundation/Time.h"
#include "platform/device/FileSystem.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "progress/BookIndexConfig.h"
#include "ui/Book/BookIndexScreen.h"
#include "ui/Book/BookSceneScreen.h"
#include "ui/Puzzle/PuzzleScreen.h"
#include "uiparser/ClipParser.h"
#include "util/PlatformUtils.h"

#include <algorithm>

namespace zarrow {

namespace {

void setVisible(platform::Container& part, const char* path, bool visible) {
    if (auto p = ClipParser::getChildByPath(part, path)) p->setVisible(visible);
}

// The picture drawn at the slot's size, each pixel from the nearest of the source.
platform::Bitmap scaled(const platform::Bitmap& source, int32_t width, int32_t height) {
    // At least 1 by 1 pixel: a slot whose holder was not found has a picture size of 0 by 0.
    platform::Bitmap out(std::max(1, width), std::max(1, height));
    if (source.empty()) return out;
    for (int32_t y = 0; y < out.height(); ++y) {
        // Multiplied before dividing, since y / out.height() in integers would be 0 for each row.
        // From 100 source rows to 40, y = 39 reads row 39 * 100 / 40 = 97.
        const uint32_t* from = source.row(std::min(source.height() - 1, y * source.height() / out.height()));
        uint32_t* to = out.row(y);
        for (int32_t x = 0; x < out.width(); ++x) to[x] = from[std::min(source.width() - 1, x * source.width() / out.width())];
    }
    return out;
}

} // namespace

// For side "left" and k 2 the names are leftSlot2, leftSlot2Btn and leftTooltip2. Any of the three
// may be missing, hence the null tests throughout. Touches are taken on the button, so the part
// and the tooltip are made untouchable.
BookSlot::BookSlot(platform::Container& layout, const std::string& side, int32_t k, BookIndexScreen* screen,
                   bool puzzle)
    : m_screen(screen), m_puzzle(puzzle) {
    const std::string name = side + "Slot" + std::to_string(k);
    m_part = std::dynamic_pointer_cast<platform::Container>(ClipParser::getChildByPath(layout, name));
    m_button = ClipParser::getChildByPath(layout, name + "Btn");
    m_tooltip = ClipParser::getChildByPath(layout, side + "Tooltip" + std::to_string(k));
    if (m_part) {
        m_part->setTouchable(false);
        if (auto holder = ClipParser::getChildByPath(*m_part, "storyHolder")) {
            // Measured once, from the layout as parsed, before loadThumbnail() replaces the
            // holder's children.
            m_pictureWidth = holder->width();
            m_pictureHeight = holder->height();
        }
    }
    if (m_tooltip) m_tooltip->setTouchable(false);
    if (m_button) {
        m_touch = platform::EventListener([this, alive = m_lifetime.token()](platform::Event& e) {
            if (alive) onSlotTouch(e);
        });
        m_button->addEventListener(platform::DisplayEvent::TOUCH, m_touch);
    }
    hide();
}

BookSlot::~BookSlot() {
    // Ended first, so that a callback arriving during or after the teardown finds its token dead
    // and leaves the members alone.
    m_lifetime.reset();
    stopLoading();
    if (m_button) m_button->removeEventListener(platform::DisplayEvent::TOUCH, m_touch);
    if (m_tooltip) platform::Scheduler::i().removeTweens(m_tooltip.get());
}

void BookSlot::hide() {
    // The cast gives the list one element type: the part is held as a Container, the other two as
    // DisplayObject.
    for (auto* p : {static_cast<platform::DisplayObject*>(m_part.get()), m_tooltip.get(), m_button.get()})
        if (p) p->setAlpha(0);
    if (m_button) m_button->setTouchable(false);
    m_scene = 0;
}

// Level 7 gives "Complete level 07 to play this scene." with the default line; a negative level
// gets no padding.
std::string BookSlot::tooltipFor(int32_t level) {
    const std::string line = Locale::i().getString("book.index.tooltip", "Complete level 42 to play this scene.");
    const std::string number = (level >= 0 && level < 10 ? "0" : "") + std::to_string(level);
    return StringUtil::replaceFirstOccurrence(line, "42", number);
}

// May be called again for another scene. The old load is stopped before m_url changes, because the
// load's listener looks its picture up by m_url.
void BookSlot::configure(const platform::XmlElement& scene, int32_t level) {
    hide();
    stopLoading();
    if (!scene || !m_part) return;
    m_level = level;
    if (m_button) {
        // A locked slot takes touches too, since a touch on it brings up the tooltip.
        m_button->setTouchable(true);
        m_button->setAlpha(1);
    }
    m_part->setAlpha(1);
    m_unlock = BookIndexConfig::unlockOf(scene);
    // Reaching the unlock level is enough: with m_unlock 12, level 11 is locked and level 12 is
    // open.
    m_locked = m_unlock > level;
    if (m_puzzle) m_last = BookIndexConfig::numberOf(scene, "end");
    setVisible(*m_part, "lock", m_locked);
    setVisible(*m_part, "storyHolder", !m_locked);
    setVisible(*m_part, "storyContainer", !m_locked);
    setVisible(*m_part, "storyHolderLocked", m_locked);
    setVisible(*m_part, "storyContainerLocked", m_locked);
    if (auto caption = std::dynamic_pointer_cast<platform::TextField>(
            ClipParser::getChildByPath(*m_part, "Description_Label.Description_efct"))) {
        caption->setText(Locale::i().getString(scene.childText("name"), "Puzzle"));
        caption->setVisible(!m_locked);
    }
    m_scene = scene.attributeInt("index");
    if (m_tooltip) {
        // A puzzle's unlock level is counted from the book's initial level, which is added for
        // display: m_unlock 5 with an initial level of 40 shows 45. A story slot shows m_unlock
        // itself, here 05.
        if (auto text = std::dynamic_pointer_cast<platform::TextField>(
                ClipParser::getChildByPath(*std::static_pointer_cast<platform::Container>(m_tooltip), "tooltip_label.text_efct")))
            text->setText(tooltipFor(m_puzzle ? m_unlock + Zarrow::i().bookInitialLevel() : m_unlock));
    }
    std::string url = m_puzzle ? PlatformUtils::expandExtended(scene.childText("img"))
                               : StringUtil::replaceFirstOccurrence(scene.childText("img"), "[VERSION]", Constants::VERSION);
    // The locked state has a picture file of its own: scene.png becomes sceneLocked.png.
    if (m_locked) url = StringUtil::replaceFirstOccurrence(url, ".png", "Locked.png");
    m_url = url;
    loadThumbnail();
}

void BookSlot::stopLoading() {
    // Moving the pointer out leaves m_queue null, so a second call does nothing. The listener
    // comes off before the queue is unloaded.
    if (auto queue = std::move(m_queue)) {
        queue->removeEventListener(platform::LoaderQueue::COMPLETE, m_loaded);
        queue->unload();
        queue->dispose();
    }
}

void BookSlot::loadThumbnail() {
    // The shipped copy lies in the resolution's folder of the book's folder.
    std::string local = StringUtil::replaceFirstOccurrence(m_url, "content", Constants::CONTENT);
    local = PlatformUtils::expand(StringUtil::replace(local, "book/", "book/[HRES]"));
    std::string address = PathResolver::i().getPath(m_url);
    try {
        // A path that does not resolve inside the app directory throws, and the resolver's address
        // is kept, as it is when the file does not exist.
        const auto file = platform::FileSystem::resolveInside(platform::FileSystem::i().appDirectory(), local);
        if (platform::FileSystem::i().exists(file)) address = file.string();
    } catch (const platform::PathError&) {
    }
    // The slot's own memory address keeps the names of slots that exist at the same time apart.
    m_queue = platform::LoaderQueue::make("bookSlot" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    platform::LoaderItem::Options options;
    options.noCache = true;
    // A thumbnail that does not load leaves the slot's holders as they were.
    options.optional = true;
    m_queue->append(platform::LoaderKind::Image, address, m_url, std::move(options));
    const bool locked = m_locked;
    m_loaded = platform::EventListener([this, locked, alive = m_lifetime.token()](platform::Event&) {
        if (!alive || !m_queue || !m_part) return;
        auto content = m_queue->getContent(m_url);
        if (content && content->image) {
            auto texture = platform::Texture::fromBitmap(
                scaled(*content->image, static_cast<int32_t>(m_pictureWidth), static_cast<int32_t>(m_pictureHeight)));
            // Both holders are emptied, but the picture goes to the one matching the lock state at
            // the start of the load, so no picture of an earlier scene stays in the other.
            for (const char* name : {"storyHolder", "storyHolderLocked"}) {
                if (auto* holder = dynamic_cast<platform::Container*>(ClipParser::getChildByPath(*m_part, name).get())) {
                    holder->removeChildren(0, -1, true);
                    if ((std::string(name) == "storyHolderLocked") == locked) {
                        auto image = std::make_shared<platform::Image>(texture);
                        image->setSmoothing(false);
                        holder->addChild(image);
                    }
                }
            }
        }
        // The queue is still delivering COMPLETE to this listener, so its disposal waits for a
        // deferred process, which tests the token again because the slot may be gone by then.
        Time::i().deferredProcesses().addProcess(-1, [this, alive] {
            if (alive) stopLoading();
        });
    });
    m_queue->addEventListener(platform::LoaderQueue::COMPLETE, m_loaded);
    m_queue->start();
}

void BookSlot::onSlotTouch(platform::Event& e) {
    if (!m_button || !m_button->touchable() || m_scene == 0) return;
    const auto& touches = static_cast<platform::TouchEvent&>(e);
    if (!touches.getTouch(m_button.get(), platform::TouchPhase::Ended)) return;
    if (m_locked) {
        if (!m_tooltip) return;
        auto& scheduler = platform::Scheduler::i();
        // Drops the fades of an earlier touch, whose pending fade-out would otherwise cut the new
        // showing short. The tooltip then fades in over 0.2 and starts to fade out after a delay
        // of 2.
        scheduler.removeTweens(m_tooltip.get());
        scheduler.tween(m_tooltip, TOOLTIP_FADE)->fadeTo(1);
        scheduler.tween(m_tooltip, TOOLTIP_FADE)->fadeTo(0).setDelay(TOOLTIP_TIME);
        return;
    }
    open();
}

void BookSlot::open() {
    if (m_puzzle) {
        // The levels the index counted, not the map's current level, which may be the next one to play: the board
        // gets no piece its player has not won.
        const int32_t level = std::min(m_level, m_last);
        // The smaller of the two levels: 30 won with m_last 24 opens 24, 20 won opens 20.
        PuzzleScreen::open(level, [] {}, true, 1);
        return;
    }
    // One viewer at a time: a touch while it is open does nothing, and once it is disposed a new
    // one takes its place.
    if (m_viewer && !m_viewer->isDisposed()) return;
    m_viewer = std::make_shared<BookSceneScreen>(m_scene, m_screen);
    m_viewer->loadAndDisplay(true, false);
}

} // namespace zarrow
