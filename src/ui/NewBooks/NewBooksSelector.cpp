/*
 * Ties one layout variant's carrousel, Play button and lock popup together. The carrousel's select
 * event goes to onSelect(), which stores the front book and sets the popup; a cover tap or a Play
 * click goes to confirm(), which works from that stored selection and sends its key and level on
 * to the screen. Turning comes in from outside through moveBooks().
 */
#include "ui/NewBooks/NewBooksSelector.h"

#include "foundation/Locale.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "ui/NewBooks/NewBooksCarrousel.h"
#include "ui/NewBooks/NewBooksDefinition.h"
#include "ui/NewBooks/NewBooksEvent.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameSprite.h"

namespace zarrow {

NewBooksSelector::NewBooksSelector(std::shared_ptr<platform::Container> part, const platform::ObjectValue& books,
                                   NewBooksCovers& covers)
    : m_part(std::move(part)) {
    auto carrouselPart = std::dynamic_pointer_cast<platform::Container>(ClipParser::getChildByPath(*m_part, "carrousel"));
    m_carrousel = std::make_unique<NewBooksCarrousel>(carrouselPart, books, covers);
    auto alive = m_lifetime.token();
    m_selectListener = platform::EventListener([this, alive](platform::Event& e) {
        if (alive) onSelect(e);
    });
    m_confirmListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive) confirm();
    });
    // Attached before displayBooks() and moveBooks() below, so that a select event sent by either
    // already reaches onSelect().
    m_carrousel->addEventListener(NewBooksEvent::SELECT_BOOK, m_selectListener);
    m_carrousel->addEventListener(NewBooksEvent::CONFIRMATION_BOOK, m_confirmListener);
    m_play = std::dynamic_pointer_cast<FrameButton>(ClipParser::getChildByPath(*m_part, "playBtn"));
    if (m_play) {
        m_play->setText(Locale::i().getString("pregame_play_efct", "Play!"), "play_label.text_efct");
        m_playListener = platform::EventListener([this, alive](platform::Event&) {
            if (alive) confirm();
        });
        m_play->addEventListener(FrameButton::CLICK, m_playListener);
    }
    int32_t start = 0;
    const auto& entries = m_carrousel->entries();
    // The last playable entry wins: with 0, 1 and 3 playable, start ends as 3 and the carrousel
    // turns by -3. With none playable, start stays 0 and no turn follows.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].enabled && entries[i].unlocked) start = static_cast<int32_t>(i);
    m_carrousel->displayBooks(0);
    if (start) m_carrousel->moveBooks(-start);
}

NewBooksSelector::~NewBooksSelector() { dispose(); }

void NewBooksSelector::moveBooks(int32_t step) {
    if (m_carrousel) m_carrousel->moveBooks(step);
}

void NewBooksSelector::onSelect(platform::Event& e) {
    const auto& p = static_cast<NewBooksEvent&>(e).params();
    if (!p.is_array() || p.size() < 4) return;
    m_selection = {p[0].get<std::string>(), p[1].get<bool>(), p[2].get<bool>(), p[3].get<int32_t>()};
    auto popup = ClipParser::getChildByPath(*m_part, "popup");
    auto lock = std::dynamic_pointer_cast<FrameSprite>(ClipParser::getChildByPath(*m_part, "popup.lockHolder"));
    auto label = std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*m_part, "popup.popup_label.text_efct"));
    if (m_selection.enabled && m_selection.unlocked) {
        if (popup) popup->setVisible(false);
        return;
    }
    if (popup) popup->setVisible(true);
    // Enabled is tested before unlocked, so a disabled book shows the coming-soon text even when
    // its unlocked flag is true.
    if (!m_selection.enabled) {
        if (lock) {
            lock->gotoAndStop(std::string("comingsoon"));
            lock->setVisible(false);
        }
        if (label) label->setText(Locale::i().getString("newbooks.lock.disabled", "Comming soon!!!"));
        return;
    }
    if (lock) {
        lock->setVisible(true);
        lock->gotoAndStop(m_selection.key);
    }
    const NewBooksDefinition::Book* record = NewBooksDefinition::getNewBookByKey(m_selection.key);
    if (label)
        label->setText(Locale::i().getString(record ? record->textLock : std::string(), "Complete Levels to access!!!"));
}

void NewBooksSelector::confirm() {
    // A default selection has both flags false, so a click before the first select event confirms
    // nothing.
    if (!m_selection.enabled || !m_selection.unlocked) return;
    NewBooksEvent event(NewBooksEvent::CONFIRMATION_BOOK, platform::ObjectValue::array({m_selection.key, m_selection.level}));
    // The screen's listener closes the selection, which destroys this selector, so no member may
    // be used after the dispatch.
    dispatchEvent(event);
}

void NewBooksSelector::dispose() {
    // Ending the token first keeps the listeners from reaching m_part once it is gone. The
    // pointers are emptied as they are released, so the destructor's repeat call finds none left
    // to dispose.
    m_lifetime.reset();
    if (m_play) m_play->removeEventListener(FrameButton::CLICK, m_playListener);
    m_play.reset();
    if (auto carrousel = std::move(m_carrousel)) carrousel->dispose();
    if (auto part = std::move(m_part)) {
        part->removeFromParent();
        part->dispose();
    }
}

} // namespace zarrow
