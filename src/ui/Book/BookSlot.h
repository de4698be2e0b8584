#pragma once

#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/XmlElement.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class DisplayObject;
class Event;
class LoaderQueue;
} // namespace zarrow::platform

namespace zarrow {

class BookIndexScreen;
class BookSceneScreen;

// One slot of the book's spread (side "left" or "right", k from 1 to 3): a scene or a puzzle, locked or open by the
// levels won, with its caption, its thumbnail drawn at the slot's picture size and a tooltip that gives a locked
// slot's level. A slot that is only hidden loads nothing and takes no touches.
class BookSlot {
public:
    static constexpr double TOOLTIP_FADE = 0.2;
    static constexpr double TOOLTIP_TIME = 2;

    BookSlot(platform::Container& layout, const std::string& side, int32_t k, BookIndexScreen* screen, bool puzzle);
    virtual ~BookSlot();

    void hide();
    // Shows the index scene (none: stays hidden) for the levels won.
    void configure(const platform::XmlElement& scene, int32_t level);
    void onSlotTouch(platform::Event& e);
    const std::shared_ptr<platform::DisplayObject>& tooltip() const { return m_tooltip; }
    const std::shared_ptr<platform::DisplayObject>& button() const { return m_button; }
    bool locked() const { return m_locked; }
    int32_t sceneIndex() const { return m_scene; }
    const std::string& thumbnailUrl() const { return m_url; }
    BookSceneScreen* viewer() const { return m_viewer.get(); }

    // The tooltip's line with its first "42" replaced by the level, written with two digits below 10.
    static std::string tooltipFor(int32_t level);

private:
    void loadThumbnail();
    void open();
    void stopLoading();

    BookIndexScreen* m_screen;
    bool m_puzzle;
    std::shared_ptr<platform::Container> m_part;
    std::shared_ptr<platform::DisplayObject> m_button, m_tooltip;
    bool m_locked = true;
    int32_t m_unlock = 0, m_scene = 0, m_last = 0, m_level = 0;
    std::string m_url;
    double m_pictureWidth = 0, m_pictureHeight = 0;
    std::shared_ptr<BookSceneScreen> m_viewer;
    std::shared_ptr<platform::LoaderQueue> m_queue;
    platform::EventListener m_touch, m_loaded;
    platform::Lifetime m_lifetime;
};

// The puzzle book's slot: it also reads the puzzle's level range and opens the puzzle screen.
class BookPuzzleSlot : public BookSlot {
public:
    BookPuzzleSlot(platform::Container& layout, const std::string& side, int32_t k, BookIndexScreen* screen)
        : BookSlot(layout, side, k, screen, true) {}
};

} // namespace zarrow
