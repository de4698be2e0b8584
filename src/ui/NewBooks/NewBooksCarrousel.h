#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Rectangle.h"
#include "platform/object/ObjectValue.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class NewBooksCovers;

// The covers of one layout variant on seven places: the front (place 3) holds the book of index 0, the right side
// indexes 1 and 2, the left side the last two indexes once there are four books or more; places 0 and 6 are where
// books slide in from. Turning changes every index and slides each shown cover from its origin place to its target.
class NewBooksCarrousel : public platform::EventDispatcher {
public:
    static constexpr int32_t PLACES = 7;
    static constexpr int32_t LIMIT_RIGHT = 2;
    static constexpr int32_t LIMIT_LEFT = 2;
    static constexpr std::array<int32_t, 4> BEGIN_ORDER_BOOKS = {3, 4, 5, 6};
    static constexpr std::array<int32_t, 4> BEGIN_DEPTH_BOOKS = {6, 4, 2, 0};
    static constexpr std::array<int32_t, 3> END_ORDER_BOOKS = {2, 1, 0};
    static constexpr std::array<int32_t, 3> END_DEPTH_BOOKS = {5, 3, 1};
    static constexpr double SLIDE = 0.2;

    struct Entry {
        std::string name;
        int32_t index = 0;
        bool enabled = false, unlocked = false;
        int32_t level = 0;
        std::shared_ptr<platform::Container> holder;
        bool handCursor = false;
        // The places of the latest lay-out; -1 for a cover not shown.
        int32_t origin = -1, target = -1;
    };

    NewBooksCarrousel(std::shared_ptr<platform::Container> part, const platform::ObjectValue& books,
                      NewBooksCovers& covers);
    ~NewBooksCarrousel() override;

    void displayBooks(int32_t step = 0);
    void moveBooks(int32_t step);
    const std::vector<Entry>& entries() const { return m_entries; }
    const platform::Rectangle& place(int32_t p) const { return m_places[static_cast<size_t>(p)]; }
    void dispose();

    // Where a book of index i among n rests (-1: not shown) and where it slides in from after a move of step d.
    static int32_t targetPlace(int32_t i, int32_t n);
    static int32_t originPlace(int32_t i, int32_t n, int32_t d);

private:
    void onTouch(Entry& entry, platform::Event& e);

    std::shared_ptr<platform::Container> m_part;
    std::array<platform::Rectangle, PLACES> m_places{};
    std::vector<Entry> m_entries;
    std::vector<platform::EventListener> m_listeners;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
