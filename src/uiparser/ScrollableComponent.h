#pragma once

#include "platform/core/EventListener.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Point.h"
#include "platform/display/RenderTexture.h"

#include <memory>

namespace zarrow {

// Shows a long list through a fixed window: the list is drawn into a render texture shown as one image, while the
// list itself stays in its parent, transparent, under the picture of it, to take the touches.
class ScrollableComponent {
public:
    // Width and height below 1 mean the display's own size now.
    explicit ScrollableComponent(std::shared_ptr<platform::DisplayObject> display, int32_t width = -1,
                                 int32_t height = -1, bool persistent = true);

    void render();
    double hScroll() const { return m_hScroll; }
    double vScroll() const { return m_vScroll; }
    // Clamped to 0..1; renders.
    void setHScroll(double value);
    void setVScroll(double value);

    const std::shared_ptr<platform::Image>& image() const { return m_image; }
    const std::shared_ptr<platform::DisplayObject>& display() const { return m_display; }
    const platform::Point& position() const { return m_position; }

    void dispose();
    void disconnect();
    void resize(int32_t width, int32_t height);

private:
    void stopListening();

    std::shared_ptr<platform::DisplayObject> m_display;
    platform::Point m_position;
    double m_hScroll = 0, m_vScroll = 0;
    int32_t m_width, m_height;
    double m_alpha;
    platform::Point m_offset;
    std::shared_ptr<platform::RenderTexture> m_texture;
    std::shared_ptr<platform::Image> m_image;
    platform::EventListener m_touch;
};

} // namespace zarrow
