/*
 * Shows a list of books as covers that slide between fixed places, and reports on the front one.
 * The constructor reads the places from markers, which it hides, and makes one invisible holder
 * per book; nothing appears until displayBooks() places them. Each entry's index is its position
 * in the turn, with 0 at the front: moveBooks() rotates the indices and displays again.
 * SELECT_BOOK then describes the front book, and CONFIRMATION_BOOK follows a touch on it if it is
 * enabled and unlocked.
 */
#include "ui/NewBooks/NewBooksCarrousel.h"

#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "ui/NewBooks/NewBooksCovers.h"
#include "ui/NewBooks/NewBooksEvent.h"

#include <algorithm>

namespace zarrow {

namespace {

// A missing key or a value of another type reads as false, so a number 1 does not count as true.
// number() and text() fall back to 0 and an empty string in the same way.
bool flag(const platform::ObjectValue& book, const char* key) {
    return book.is_object() && book.contains(key) && book[key].is_boolean() && book[key].get<bool>();
}

int32_t number(const platform::ObjectValue& book, const char* key) {
    return book.is_object() && book.contains(key) && book[key].is_number() ? book[key].get<int32_t>() : 0;
}

std::string text(const platform::ObjectValue& book, const char* key) {
    return book.is_object() && book.contains(key) && book[key].is_string() ? book[key].get<std::string>() : "";
}

} // namespace

NewBooksCarrousel::NewBooksCarrousel(std::shared_ptr<platform::Container> part, const platform::ObjectValue& books,
                                     NewBooksCovers& covers)
    : m_part(std::move(part)) {
    for (int32_t p = 0; p < PLACES; ++p) {
        auto marker = m_part ? m_part->getChildByName("book" + std::to_string(p + 1)) : nullptr;
        if (!marker) continue;
        m_places[static_cast<size_t>(p)] = {marker->x(), marker->y(), marker->width(), marker->height()};
        marker->setVisible(false);
    }
    if (!books.is_array()) return;
    m_entries.reserve(books.size());
    for (const platform::ObjectValue& book : books) {
        Entry entry;
        entry.name = text(book, "name");
        entry.index = static_cast<int32_t>(m_entries.size());
        entry.enabled = flag(book, "enabled");
        entry.unlocked = flag(book, "unlocked");
        entry.level = number(book, "level");
        // enabled is tested first: a book that is not enabled takes "_available" even when it is
        // unlocked.
        const std::string suffix = !entry.enabled ? "_available" : entry.unlocked ? "_unlocked" : "_locked";
        entry.holder = std::make_shared<platform::Container>();
        entry.holder->setName(entry.name);
        entry.holder->setVisible(false);
        // A book the catalogue does not know has no cover: an empty holder stands in its place.
        if (auto texture = covers.texture(entry.name + suffix)) entry.holder->addChild(std::make_shared<platform::Image>(texture));
        m_entries.push_back(std::move(entry));
    }
    for (size_t i = 0; i < m_entries.size(); ++i) {
        platform::EventListener listener([this, i, alive = m_lifetime.token()](platform::Event& e) {
            if (alive && i < m_entries.size()) onTouch(m_entries[i], e);
        });
        m_entries[i].holder->addEventListener(platform::DisplayEvent::TOUCH, listener);
        m_listeners.push_back(listener);
    }
}

NewBooksCarrousel::~NewBooksCarrousel() { dispose(); }

// Gives the place for position i of n, counted from the front up to LIMIT_RIGHT and from the back
// beyond it; -1 means out of sight. In a list long enough to reach the back count, the last book
// has s = 0 and takes END_ORDER_BOOKS[0].
int32_t NewBooksCarrousel::targetPlace(int32_t i, int32_t n) {
    if (i <= LIMIT_RIGHT) return BEGIN_ORDER_BOOKS[static_cast<size_t>(i)];
    const int32_t s = n - i - 1;
    return s < LIMIT_LEFT ? END_ORDER_BOOKS[static_cast<size_t>(s)] : -1;
}

// Gives the place a book slides from after a move by d, by undoing the step and reading the same
// tables. With d = 1, the book at i = 0 gives s = -1, before the table, and enters from place 2; a
// last book counted from the back has s = 0, so o = 1 and it starts from END_ORDER_BOOKS[1].
int32_t NewBooksCarrousel::originPlace(int32_t i, int32_t n, int32_t d) {
    if (i <= LIMIT_RIGHT) {
        const int32_t s = i - d;
        if (s < 0) return 2;
        if (s >= 3) return 6;
        return BEGIN_ORDER_BOOKS[static_cast<size_t>(s)];
    }
    const int32_t s = n - i - 1;
    if (s >= LIMIT_LEFT) return -1;
    const int32_t o = s + d;
    if (o < 0) return 3;
    if (o >= 3) return 0;
    return END_ORDER_BOOKS[static_cast<size_t>(o)];
}

void NewBooksCarrousel::displayBooks(int32_t step) {
    const auto n = static_cast<int32_t>(m_entries.size());
    for (Entry& entry : m_entries) {
        const int32_t i = entry.index;
        const int32_t target = targetPlace(i, n);
        entry.target = target;
        entry.origin = target < 0 ? -1 : originPlace(i, n, step);
        if (target < 0) {
            entry.holder->setVisible(false);
            entry.holder->removeFromParent();
        } else {
            const int32_t depth = i <= LIMIT_RIGHT ? BEGIN_DEPTH_BOOKS[static_cast<size_t>(i)]
                                                   : END_DEPTH_BOOKS[static_cast<size_t>(n - i - 1)];
            if (m_part && !entry.holder->parent()) m_part->addChild(entry.holder);
            entry.holder->setVisible(true);
            const platform::Rectangle& from = place(entry.origin);
            const platform::Rectangle& to = place(target);
            // The holder is set to its origin first, since the tween is given only the end values.
            entry.holder->setPosition(from.x, from.y);
            entry.holder->setWidth(from.width);
            entry.holder->setHeight(from.height);
            // Clamped because the part can have fewer children than the table's depth asks for, as
            // while the first holders go in.
            if (m_part) m_part->setChildIndex(entry.holder.get(), std::min(depth, m_part->numChildren() - 1));
            platform::Scheduler::i()
                .tween(entry.holder, SLIDE)
                ->moveTo(to.x, to.y)
                .animate(platform::TweenProperty::Width, to.width)
                .animate(platform::TweenProperty::Height, to.height);
        }
        const bool front = i == 0;
        entry.handCursor = front && entry.enabled && entry.unlocked;
        entry.holder->setTouchable(entry.handCursor);
    }
    // Announced after the loop, when every entry has its new target and touch state.
    for (const Entry& entry : m_entries) {
        if (entry.index != 0) continue;
        NewBooksEvent event(NewBooksEvent::SELECT_BOOK,
                            platform::ObjectValue::array({entry.name, entry.enabled, entry.unlocked, entry.level}));
        dispatchEvent(event);
    }
}

void NewBooksCarrousel::moveBooks(int32_t step) {
    const auto n = static_cast<int32_t>(m_entries.size());
    if (n == 0) return;
    // The % operator keeps the sign, so n is added before the second one: with n = 5, index 0 and
    // step -1, -1 becomes 4.
    for (Entry& entry : m_entries) entry.index = ((entry.index + step) % n + n) % n;
    displayBooks(step);
}

void NewBooksCarrousel::onTouch(Entry& entry, platform::Event& e) {
    const auto& touches = static_cast<platform::TouchEvent&>(e);
    if (!touches.getTouch(entry.holder.get(), platform::TouchPhase::Ended)) return;
    if (entry.index != 0 || !entry.holder->touchable()) return;
    NewBooksEvent event(NewBooksEvent::CONFIRMATION_BOOK);
    dispatchEvent(event);
}

// Can run again from the destructor: the first call leaves no entries and no part, so the second
// finds nothing to release. The lifetime is reset first, so a touch listener that still fires does
// nothing.
void NewBooksCarrousel::dispose() {
    m_lifetime.reset();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        auto& holder = m_entries[i].holder;
        platform::Scheduler::i().removeTweens(holder.get());
        if (i < m_listeners.size()) holder->removeEventListener(platform::DisplayEvent::TOUCH, m_listeners[i]);
        holder->removeFromParent();
        holder->dispose();
    }
    m_entries.clear();
    m_listeners.clear();
    if (auto part = std::move(m_part)) {
        part->removeFromParent();
        part->dispose();
    }
}

} // namespace zarrow
