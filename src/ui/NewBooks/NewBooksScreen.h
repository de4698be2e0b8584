#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"
#include "ui/JITScreen.h"
#include "ui/NewBooks/NewBooksCovers.h"

#include <functional>
#include <memory>
#include <vector>

namespace zarrow::platform {
class Container;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

class DualScreenHelper;
class NewBooksSelector;

// The home of books mode: the player's books on a carrousel in each layout variant, turned together by the previous
// and next buttons; a playable book in front opens with Play or a tap on its cover, which leaves for that book's
// map. Once shown it empties the back-key stack, so a back press there asks to quit.
class NewBooksScreen : public JITScreen {
public:
    static inline const std::string NAME = "NewBooksScreen";
    static constexpr int32_t TOTAL_VISIBLE_BOOKS = 7;
    static inline const std::string EXTENSION_UNLOCKED = "_unlocked";
    static inline const std::string EXTENSION_LOCKED = "_locked";
    static inline const std::string EXTENSION_AVAILABLE = "_available";
    static inline const std::string SYM_ITEM = "NewBooksSYM";
    static inline const std::string ATLAS_ITEM = "NewBooksAtlas";

    // Opens the selection unless it is open and calls back once it is shown.
    static void display(const platform::ObjectValue& unlockedBooks, std::function<void()> onDisplayed);
    // Drops a pending callback.
    static void disposeCallback();
    // Closes the selection.
    static void disposeContents();
    static NewBooksScreen* current();

    explicit NewBooksScreen(const platform::ObjectValue& unlockedBooks);
    ~NewBooksScreen() override;
    const platform::ObjectValue& unlockedBooks() const { return m_books; }
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    const std::vector<std::unique_ptr<NewBooksSelector>>& selectors() const { return m_selectors; }
    const NewBooksCovers& covers() const { return m_covers; }
    void turn(int32_t step);

protected:
    void queueScreenAssets(platform::LoaderQueue& queue) override;
    void onAssetsLoaded() override;
    void onLoadErrorImpl(platform::LoaderQueue& queue, const std::string& error) override;

private:
    void fail(const std::string& error);
    void onConfirmed(platform::Event& e);
    void close();

    platform::ObjectValue m_books;
    platform::ObjectValue m_descriptor;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::shared_ptr<platform::Container> m_layout;
    std::unique_ptr<DualScreenHelper> m_helper;
    std::vector<std::unique_ptr<NewBooksSelector>> m_selectors;
    NewBooksCovers m_covers;
    RotationManager::Listener m_orientation;
    platform::EventListener m_prev, m_next, m_confirm;
    bool m_confirmed = false;
    bool m_closed = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
