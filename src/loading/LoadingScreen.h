#pragma once

#include "display/RotationManager.h"
#include "loading/ClockFace.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class DisplayObject;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

// The full-screen loading screen: a clock face whose shadow and hand sweep one turn as loading proceeds, with the
// game's logo, built from the built-in layout and picture of the app directory, laid out anew when the device
// turns. The clock never moves back during one screen's life.
class LoadingScreen {
public:
    explicit LoadingScreen(bool visible = true);
    ~LoadingScreen();
    LoadingScreen(const LoadingScreen&) = delete;
    LoadingScreen& operator=(const LoadingScreen&) = delete;

    void display(bool fromLogo = false);
    void hide();
    void dispose();
    void partialLoad(double offset = 0, double factor = 1);
    void setProgress(double fraction);
    bool getVisible() const { return m_visible; }

    // Last drawn clock position, a fraction of one turn.
    double lastShownProgress() const { return m_lastShown; }
    const std::shared_ptr<platform::Container>& ui() const { return m_ui; }
    // A named part, or null.
    std::shared_ptr<platform::DisplayObject> part(const std::string& name) const;

private:
    void draw(double p);
    void applyOrientation(bool landscape);

    std::shared_ptr<platform::Container> m_ui;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::shared_ptr<void> m_layout;
    double m_progress = 0;
    double m_lastShown = 0;
    double m_offset = 0;
    double m_factor = 1;
    bool m_visible = false;
    bool m_disposed = false;
    ClockFace m_clock;
    std::shared_ptr<platform::DisplayObject> m_text, m_logo, m_availableOnFacebook, m_trademark;
    double m_logoX = 0, m_logoY = 0, m_facebookX = 0, m_facebookY = 0;
    RotationManager::Listener m_orientationListener;
};

} // namespace zarrow
