#pragma once

#include "platform/core/EventListener.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class DisplayObject;
class NativeStage;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

// Recovery after a lost GPU context: the display engine rebuilds nothing itself; on its report this helper tears
// the game down, covers the window with a native overlay and a logo, waits until code that opened a native screen
// allows it, then starts a new display engine, reconnects the logic facade and shows the map.
class ContextRestoreHelper {
public:
    static constexpr int32_t ZARROW_LOGO = 0;
    static constexpr int32_t PLEASE_WAIT_LOGO = 1;
    static constexpr int32_t OPERATION_COMPLETE_LOGO = 2;
    static constexpr int32_t CONNECTING = 3;
    static constexpr int32_t NO_LOGO = 4;

    // The built-in pictures of the overlay, files of the app directory.
    static inline const std::string RESTORE_IMAGE = "embedded/restore.png";
    static inline const std::string RESTORE_ATLAS = "embedded/restore.xml";

    // Starts a new display engine on the native stage and calls back with its root once it exists.
    using EngineStarter = std::function<void(std::function<void(std::shared_ptr<platform::Container>)> onRoot)>;
    // Gives the overlay's picture of a logo kind; null for the transparent one. The default takes the built-in
    // pictures.
    using LogoFactory = std::function<std::shared_ptr<platform::DisplayObject>(int32_t kind)>;

    static ContextRestoreHelper& contextRestoreHelper();
    static void resetForTests();

    void setStage(platform::NativeStage* stage) { m_stage = stage; }
    void setEngineStarter(EngineStarter starter) { m_engineStarter = std::move(starter); }
    void setLogoFactory(LogoFactory factory) { m_logoFactory = std::move(factory); }

    void init();
    void onContextReinitialized();
    bool update();
    void preventRestore(int32_t logoKind = ZARROW_LOGO);
    void preventRestoreUntilClick(int32_t logoKind, std::function<void()> onClick);
    bool restoreIfNeccessary();
    bool restoreIfNeccessaryAtClick();
    bool isRestoreNecessary() const { return m_restoreNecessary; }
    bool restoreAllowed() const { return m_restoreAllowed; }
    void addRestoreListener(const std::string& key, std::function<void()> fn) { m_listeners[key] = std::move(fn); }
    void removeRestoreListener(const std::string& key) { m_listeners[key] = nullptr; }

    bool overlayShown() const;
    const std::shared_ptr<platform::Container>& overlay() const { return m_overlay; }
    int32_t pendingLogoKind() const { return m_pendingLogo; }
    // The kind of the logo on the overlay, or -1 before one was made.
    int32_t shownLogoKind() const { return m_shownLogo; }

private:
    void armHook();
    void makeOverlayContent();
    void placeLogo(int32_t kind);
    void onRootCreated(std::shared_ptr<platform::Container> root);
    std::shared_ptr<platform::DisplayObject> builtInLogo(int32_t kind);

    bool m_restoreAllowed = true;
    bool m_restoreNecessary = false;
    int32_t m_pendingLogo = ZARROW_LOGO;
    int32_t m_shownLogo = -1;
    std::shared_ptr<platform::DisplayObject> m_logo;
    platform::NativeStage* m_stage = nullptr;
    std::function<void()> m_onClick;
    platform::EventListener m_clickListener;
    platform::EventListener m_clickOnceListener;
    std::shared_ptr<platform::Container> m_overlay;
    bool m_overlayMade = false;
    std::map<std::string, std::function<void()>> m_listeners;
    EngineStarter m_engineStarter;
    LogoFactory m_logoFactory;
    std::shared_ptr<platform::TextureAtlas> m_pictures;
};

} // namespace zarrow
