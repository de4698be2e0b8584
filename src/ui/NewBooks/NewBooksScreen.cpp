/*
 * Loads the book selection's layout, atlas and covers, builds a selector per layout variant and
 * leads from a confirmed book to its map. display() puts the screen and its callback in a single
 * slot and starts loading; onAssetsLoaded() then parses the layout, fills the cover store,
 * attaches the layout, wires the listeners and runs the callback. A failed load or parse goes to
 * fail() instead. A confirmation closes the screen before the map opens, and close() does the
 * teardown for both disposeContents() and the destructor.
 */
#include "ui/NewBooks/NewBooksScreen.h"

#include "Constants.h"
#include "Zarrow.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "ui/BooksUILayers.h"
#include "ui/DualScreenHelper.h"
#include "ui/IntermediateLoading.h"
#include "ui/MessagePopup.h"
#include "ui/NewBooks/NewBooksDefinition.h"
#include "ui/NewBooks/NewBooksEvent.h"
#include "ui/NewBooks/NewBooksSelector.h"
#include "ui/PackLayout.h"
#include "ui/StackScreens.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/LayoutDescriptor.h"
#include "util/PlatformUtils.h"

#include <iostream>

namespace zarrow {

namespace {
// The open screen and the caller's pending callback, shared by the static functions and the
// instance; it holds one screen at most.
struct Slot {
    std::shared_ptr<NewBooksScreen> screen;
    std::function<void()> onDisplayed;
};
Slot& slot() {
    static Slot s;
    return s;
}
const bool registered = platform::ResetRegistry::add("NewBooksScreen", [] { slot() = {}; }, platform::ResetRegistry::GAME);
// The listed books the catalogue knows, in the list's order: a book without a record has no cover, lock text or
// mode to open with, so the carrousel leaves it off. Without a catalogue (its file failed) the list stays whole, so
// that the books can still be played.
platform::ObjectValue catalogueBooksOf(const platform::ObjectValue& listed) {
    platform::ObjectValue books = platform::ObjectValue::array();
    if (!listed.is_array()) return books;
    if (NewBooksDefinition::getNewBooksSize() == 0) return listed;
    for (const platform::ObjectValue& book : listed) {
        // An entry without a string name is dropped before its name is read. With a, b and c
        // listed and only a and c in the catalogue, the result is a, c.
        const bool named = book.is_object() && book.contains("name") && book.at("name").is_string();
        if (named && NewBooksDefinition::getNewBookByKey(book.at("name").get<std::string>())) books.push_back(book);
    }
    return books;
}

} // namespace

void NewBooksScreen::display(const platform::ObjectValue& unlockedBooks, std::function<void()> onDisplayed) {
    if (slot().screen) return;
    // Both slot fields are set before loading starts, because onAssetsLoaded() and fail() take the
    // callback from there. A call made while a screen is open has already returned above, and its
    // callback is dropped.
    slot().onDisplayed = std::move(onDisplayed);
    slot().screen = std::make_shared<NewBooksScreen>(unlockedBooks);
    slot().screen->loadAndDisplay(false, false);
}

void NewBooksScreen::disposeCallback() { slot().onDisplayed = nullptr; }

void NewBooksScreen::disposeContents() {
    // Taking the pointer out first makes current() null during the teardown, while the local
    // reference keeps the screen alive until close() returns.
    auto screen = std::move(slot().screen);
    if (screen) screen->close();
}

NewBooksScreen* NewBooksScreen::current() { return slot().screen.get(); }

NewBooksScreen::NewBooksScreen(const platform::ObjectValue& unlockedBooks)
    : JITScreen(NAME), m_books(catalogueBooksOf(unlockedBooks)) {}

NewBooksScreen::~NewBooksScreen() { close(); }

void NewBooksScreen::queueScreenAssets(platform::LoaderQueue& queue) {
    const std::string dir = "content/v" + Constants::VERSION + "/atlas/[PLATFORM]/";
    queue.append(platform::LoaderKind::Bytes, PlatformUtils::expand(dir + "newBooks.sym"), SYM_ITEM);
    queue.append(platform::LoaderKind::Image, PlatformUtils::expand(dir + "newBooks.png"), ATLAS_ITEM);
    // Covers of the whole catalogue are queued, not just those of the player's books. A key k
    // gives the items k_unlocked, k_locked and k_available, and onAssetsLoaded() looks them up by
    // these same names.
    for (const auto& book : NewBooksDefinition::getNewBooksDefinition()) {
        queue.append(platform::LoaderKind::Image, PlatformUtils::expandExtended(book.imgUnlocked),
                     book.key + EXTENSION_UNLOCKED);
        queue.append(platform::LoaderKind::Image, PlatformUtils::expandExtended(book.imgLocked), book.key + EXTENSION_LOCKED);
        queue.append(platform::LoaderKind::Image, PlatformUtils::expandExtended(book.imgAvailable),
                     book.key + EXTENSION_AVAILABLE);
    }
}

void NewBooksScreen::onLoadErrorImpl(platform::LoaderQueue&, const std::string& error) {
    disposeQueue();
    fail(error);
}

void NewBooksScreen::fail(const std::string& error) {
    // The screen is books mode's only way on: the player is told, and the current book's map opens.
    std::cerr << "zarrow: " << getName() << ": " << error << "\n";
    auto fn = std::move(slot().onDisplayed);
    if (fn) fn();
    auto popup = std::make_shared<MessagePopup>();
    popup->changeText("The book selection could not be loaded.");
    popup->setCloseCallback([] { Zarrow::i().displayMap(); });
    popup->display();
}

void NewBooksScreen::onAssetsLoaded() {
    if (m_closed) return;
    auto sym = loadedContent(SYM_ITEM);
    auto image = loadedContent(ATLAS_ITEM);
    try {
        // Missing content throws like a malformed layout does, so one handler reports both;
        // members already set by then are released later by close().
        if (!sym || !sym->bytes || !image || !image->image) throw std::runtime_error("the layout or its picture is not loaded");
        m_descriptor = LayoutDescriptor::read(*sym->bytes, loadedUrl(SYM_ITEM), LayoutDescriptor::Kind::Symbol);
        m_texture = platform::Texture::fromBitmap(*image->image);
        m_atlas = std::make_shared<platform::TextureAtlas>(m_texture, m_descriptor["atlases"].at(0).get<std::string>(),
                                                           loadedUrl(SYM_ITEM));
        auto tree = ClipParser::parseFromObject(m_descriptor["pos"], m_atlas.get());
        if (!tree || !tree->asContainer()) throw std::runtime_error(loadedUrl(SYM_ITEM) + ": the layout is not a group");
        m_layout = std::static_pointer_cast<platform::Container>(tree);
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    for (const auto& book : NewBooksDefinition::getNewBooksDefinition()) {
        for (const std::string& suffix : {EXTENSION_UNLOCKED, EXTENSION_LOCKED, EXTENSION_AVAILABLE}) {
            auto cover = loadedContent(book.key + suffix);
            // A cover without a picture is left out rather than treated as a failure here, and
            // NewBooksCovers::texture() then gives null for it.
            if (cover && cover->image) m_covers.add(book.key + suffix, loadedUrl(book.key + suffix), *cover->image);
        }
    }
    m_helper = std::make_unique<DualScreenHelper>(m_layout, true);
    BooksUILayers* layers = BooksUILayers::current();
    if (layers && layers->books()) layers->books()->addChild(m_layout);
    else if (auto& holder = Zarrow::i().uiHolder()) holder->addChild(m_layout);
    auto alive = m_lifetime.token();
    // The signs follow the carrousel's direction: a negative step brings later entries to the
    // front, as in the selector's moveBooks(-start). With entry 2 in front, +1 goes back to entry
    // 1 and -1 goes on to entry 3.
    m_prev = platform::EventListener([this, alive](platform::Event&) {
        if (alive) turn(+1);
    });
    m_next = platform::EventListener([this, alive](platform::Event&) {
        if (alive) turn(-1);
    });
    m_helper->visitEventListener("prevBtn", FrameButton::CLICK, m_prev);
    m_helper->visitEventListener("nextBtn", FrameButton::CLICK, m_next);
    m_confirm = platform::EventListener([this, alive](platform::Event& e) {
        if (alive) onConfirmed(e);
    });
    // Variants count from 1: a dual layout visits 1 and 2, a single one just 1, and a variant
    // without a selector container is skipped.
    for (int32_t variant = 1; variant <= (m_helper->dual() ? 2 : 1); ++variant) {
        auto part = std::dynamic_pointer_cast<platform::Container>(m_helper->get("selector", variant));
        if (!part) continue;
        m_selectors.push_back(std::make_unique<NewBooksSelector>(part, m_books, m_covers));
        m_selectors.back()->addEventListener(NewBooksEvent::CONFIRMATION_BOOK, m_confirm);
    }
    PackLayout::follow(m_orientation, [this, alive](bool landscape) {
        if (alive && m_helper) m_helper->setOrientation(landscape);
    });
    auto fn = std::move(slot().onDisplayed);
    slot().onDisplayed = nullptr;
    if (fn) fn();
    StackScreens::i().clearStackScreens();
}

void NewBooksScreen::turn(int32_t step) {
    for (auto& selector : m_selectors) selector->moveBooks(step);
}

void NewBooksScreen::onConfirmed(platform::Event& e) {
    if (m_confirmed) return;
    m_confirmed = true;
    // This is a copy, since disposeContents() can drop the last reference to this screen and its
    // selectors; after that call only the local params may be used. For [k, 3] the map opens with
    // key k and level 3.
    const auto params = static_cast<NewBooksEvent&>(e).params();
    disposeContents();
    if (!params.is_array() || params.size() < 2) return;
    Zarrow::i().displayMap(true, params[0].get<std::string>(), params[1].get<int32_t>());
}

void NewBooksScreen::close() {
    if (m_closed) return;
    m_closed = true;
    // The token goes dead first, so the listeners that check it do nothing from here on. Users
    // then go before what they use: selectors before the layout, the layout before the covers and
    // atlas, the atlas before its texture.
    m_lifetime.reset();
    PackLayout::stopFollowing(m_orientation);
    for (auto& selector : m_selectors) selector->dispose();
    m_selectors.clear();
    if (m_helper) m_helper->dispose();
    m_helper.reset();
    if (auto layout = std::move(m_layout)) {
        layout->removeFromParent();
        layout->dispose();
    }
    m_covers.dispose();
    if (m_atlas) m_atlas->dispose();
    m_atlas.reset();
    if (m_texture) m_texture->dispose();
    m_texture.reset();
    m_descriptor = platform::ObjectValue();
    JITScreen::destroyScreen(false);
    if (slot().screen.get() == this) slot().screen.reset();
}

} // namespace zarrow
