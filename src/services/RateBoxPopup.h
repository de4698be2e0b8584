#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class TextField;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

class ScreenBlocker;

// The game's own rating popup, from the built-in layout and atlas: Yes (1), Later (0) and Never (-1) pass their
// code to the callback at the press, the cross passes nothing; the first press of any button is the only one. It
// fades at 5 alpha units a second and stays centred through rotations.
class RateBoxPopup {
public:
    static constexpr double FADE_SPEED = 5;
    static inline const std::string ATLAS_NAME = "RateboxAtlas";
    static inline const std::string MESSAGE_PATH = "ConfirmationDescriptionText_label.descriptionText_efct";
    // The app's page in the store that Yes opens.
    static inline const std::string STORE_PAGE_SETTING = "RATE_STORE_PAGE_URL";

    RateBoxPopup();
    ~RateBoxPopup();

    void setCallback(std::function<void(int32_t)> callback) { m_callback = std::move(callback); }
    void changeText(const std::string& text);
    void display();
    void disposeContents();

    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    double alpha() const { return m_alpha; }
    bool disposed() const { return m_disposed; }
    // What a press of the part of that name does; for the window's buttons and for tests.
    void press(const std::string& button);

private:
    void fadeIn();
    void fadeOut();
    void fadeText(const std::string& text, bool out);
    void close();
    void centre();
    void schedule(std::function<void()> step);

    std::shared_ptr<platform::Container> m_layout;
    double m_alpha = 0;
    double m_textAlpha = 1;
    std::function<void(int32_t)> m_callback;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::shared_ptr<ScreenBlocker> m_blocker;
    std::shared_ptr<platform::TextField> m_message;
    platform::EventListener m_yes, m_later, m_never, m_close;
    RotationManager::Listener m_rotation;
    platform::ObjectValue m_descriptor;
    bool m_pressed = false;
    bool m_disposed = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
