#pragma once

#include "platform/core/Lifetime.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/object/ObjectValue.h"
#include "uiparser/FrameSprite.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// A button whose frames are its looks by position: 1 up, 2 over, 3 down, 4 disabled (fewer frames show the last).
class FrameButton : public FrameSprite {
public:
    static inline const std::string CLICK = "click";
    static inline const std::string ROLL_OVER = "rollOver";
    static inline const std::string ROLL_OUT = "rollOut";

    // Loads one picture for loadButton: the queue item's name and the content path below the versioned content
    // folder ("/" path + ending); calls back with the texture, or null when it failed. The game installs the
    // loader queue's; with none installed, loadButton reports false.
    using ImageLoader = std::function<void(const std::string& itemName, const std::string& path,
                                           std::function<void(std::shared_ptr<platform::Texture>)> done)>;
    static void setImageLoader(ImageLoader loader);

    FrameButton();
    void dispose() override;

    void init() override;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    bool toogle() const { return m_toggle; }
    void setToogle(bool toggle) { m_toggle = toggle; }
    bool useHandCursor() const { return m_handCursor; }
    void setUseHandCursor(bool on) { m_handCursor = on; }
    bool isDown() const { return m_down; }
    bool isOver() const { return m_over; }

    // Sets the text of the text field at the dotted path in every frame, ending on the frame shown before.
    void setText(const std::string& text, const std::string& path);
    // Sets one property of the direct child text field of that name in every frame.
    void setTextProperty(const std::string& field, const std::string& property, const platform::ObjectValue& value);

    void loadButton(const std::string& path, std::function<void(bool)> callback);

private:
    void onTouch(const platform::TouchEvent& event);
    void release();
    void showCustom(int32_t look);
    void forEachFrame(const std::function<void()>& action);

    bool m_enabled = true;
    bool m_handCursor = true;
    bool m_down = false;
    bool m_over = false;
    bool m_toggle = false;
    bool m_selected = false;
    std::shared_ptr<platform::Container> m_holder;
    std::shared_ptr<platform::Image> m_custom[3];
    std::function<void(bool)> m_loadCallback;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
