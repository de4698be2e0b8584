#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"
#include "ui/JITScreen.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class DisplayObject;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

class DualScreenHelper;
class ScreenBlocker;

// The map's credits over a dimmed stage, with the player's user id and the game's version line; the exit button
// or the back key closes it. The map screen keeps it and disposes it with the map.
class CreditsScreen : public JITScreen {
public:
    static inline const std::string NAME = "Credit";
    static inline const std::string SYM_NAME = "creditsSYM";
    static inline const std::string ATLAS_NAME = "creditsAtlas";
    static constexpr double FADE = 0.3;

    CreditsScreen();
    ~CreditsScreen() override;

    void loadAndDisplay(bool showLoading = false, bool hideLoadingOnComplete = false) override;
    bool isDisplaying() const { return m_displaying; }
    void setDisplaying(bool on) { m_displaying = on; }
    void disposeContents();
    void destroyScreen(bool fromBackKey) override;
    void close();

    // "Version:" + version + "." + minor version + "-" + server version.
    static std::string versionText();
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    DualScreenHelper* helper() const { return m_helper.get(); }

protected:
    void queueScreenAssets(platform::LoaderQueue& queue) override;
    void onAssetsLoaded() override;

private:
    void addExtraInfo(platform::DisplayObject* field);

    platform::ObjectValue m_descriptor;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::shared_ptr<platform::Container> m_layout;
    std::unique_ptr<DualScreenHelper> m_helper;
    std::shared_ptr<ScreenBlocker> m_dimmer;
    RotationManager::Listener m_orientationListener;
    platform::EventListener m_exitListener;
    bool m_displaying = false;
    bool m_closing = false;
    bool m_disposed = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
