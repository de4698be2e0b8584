#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class FrameButton;
class NewBooksCarrousel;
class NewBooksCovers;

// One layout variant's selection: its carrousel, the Play button and the lock popup of the book in front. It starts
// with the last playable book in front and confirms [key, level] of a playable selection only.
class NewBooksSelector : public platform::EventDispatcher {
public:
    struct Selection {
        std::string key;
        bool enabled = false, unlocked = false;
        int32_t level = 0;
    };

    NewBooksSelector(std::shared_ptr<platform::Container> part, const platform::ObjectValue& books,
                     NewBooksCovers& covers);
    ~NewBooksSelector() override;

    void moveBooks(int32_t step);
    void dispose();
    const Selection& selection() const { return m_selection; }
    NewBooksCarrousel* carrousel() const { return m_carrousel.get(); }
    const std::shared_ptr<platform::Container>& part() const { return m_part; }

private:
    void onSelect(platform::Event& e);
    void confirm();

    std::shared_ptr<platform::Container> m_part;
    std::unique_ptr<NewBooksCarrousel> m_carrousel;
    std::shared_ptr<FrameButton> m_play;
    Selection m_selection;
    platform::EventListener m_selectListener, m_confirmListener, m_playListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
