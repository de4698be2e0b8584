#pragma once

#include "display/RotationManager.h"
#include "platform/core/Lifetime.h"
#include "ui/JITScreen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class DisplayObject;
} // namespace zarrow::platform

namespace zarrow {

class MessagePopup;

// What the story and the puzzle screen share after a won level of a book: their pictures are loaded at once when
// the content cache or the shipped content holds them, else after a connection test, else the offline prompt offers
// to connect or skip. Their close road posts the won level's story, takes the screen down and, after a won level,
// the whole display, and shows the map. A screen keeps itself alive from loadAndDisplay until its close road ends,
// and nothing of it shows once that road has started.
class BookLevelScreen : public JITScreen, public std::enable_shared_from_this<BookLevelScreen> {
public:
    static constexpr double CONNECTION_TIMEOUT = 4;
    static inline const std::string OFFLINE_TEXT =
        "Do you want to know the story of ZARROW? Connect your device to the internet and learn the story!";
    static inline const std::string CONNECT_LABEL = "Connect";
    static inline const std::string SKIP_LABEL = "Skip";

    ~BookLevelScreen() override;

    // The screen after a won level or from the index that is open now, or null.
    static BookLevelScreen* current();
    // Closes the open screen without its close road (no post, no close callback, no map) and lets it go.
    static void disposeOpen();

    void loadAndDisplay(bool showLoading = true, bool hideLoadingOnComplete = true) override;
    void destroyScreen(bool fromBackKey) override;

    int32_t levelIndex() const { return m_levelIndex; }
    bool closing() const { return m_closing; }
    bool closed() const { return m_closed; }
    bool interstitialAllowed() const { return m_interstitialAllowed; }
    // The offline prompt while it is up.
    std::shared_ptr<MessagePopup> prompt() const;
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }

    // Turned a quarter clockwise and moved to the stage's right edge in portrait, so the layout keeps its
    // landscape form on the turned device.
    static void turnWithDevice(platform::DisplayObject& layout, bool landscape);

protected:
    BookLevelScreen(std::string name, int32_t levelIndex, std::function<void()> onClose, bool afterWonLevel);

    // The content path whose presence lets the screen load without a connection test.
    virtual std::string testedPicture() const = 0;
    // Builds the screen from the loaded content; false when something it needs is missing (the offline prompt
    // then shows).
    virtual bool build() = 0;
    // The close road's first step, before the post.
    virtual void beforePost() {}
    // Frees what the screen made: its textures, pieces and layout.
    virtual void disposeScreen() = 0;
    // Applies the orientation to the built layout.
    virtual void applyOrientation(bool landscape);

    void onAssetsLoaded() final;
    void onLoadErrorImpl(platform::LoaderQueue& queue, const std::string& error) override;
    // Starts the close road once; later calls do nothing.
    void startClose();
    // The close road from its post on, as Skip takes it.
    void closeFromPost();
    // Adds the layout to the UI layer and follows the orientation.
    void showLayout(std::shared_ptr<platform::Container> layout);

    platform::Lifetime m_lifetime;
    bool m_afterWonLevel;

private:
    void load();
    void showPrompt();
    void connect();
    void afterPost();

    int32_t m_levelIndex;
    std::function<void()> m_onClose;
    bool m_showLoading = true;
    bool m_hideLoading = true;
    bool m_loading = false;
    bool m_closing = false;
    bool m_closed = false;
    bool m_interstitialAllowed = true;
    std::shared_ptr<platform::Container> m_layout;
    std::weak_ptr<MessagePopup> m_prompt;
    RotationManager::Listener m_orientation;
    std::shared_ptr<BookLevelScreen> m_self;
};

} // namespace zarrow
