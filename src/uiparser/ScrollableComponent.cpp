/*
 * Scrolls a display object by redrawing it, shifted, into a fixed-size texture that an image
 * shows. Each scroll change, resize or touch event on the list leads to render, which briefly
 * makes the list visible, draws it and hides it again by alpha. The texture doubles as the sign of
 * life: once dispose or disconnect has dropped it, render does nothing.
 */
#include "uiparser/ScrollableComponent.h"

#include "foundation/Functions.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"

#include <cmath>

namespace zarrow {

// The list's position, size and alpha are read before anything alters them; m_alpha in particular
// must be saved before the alpha is set to 0. The display must not be null.
ScrollableComponent::ScrollableComponent(std::shared_ptr<platform::DisplayObject> display, int32_t width,
                                         int32_t height, bool persistent)
    : m_display(std::move(display)), m_position{m_display->x(), m_display->y()},
      m_width(width >= 1 ? width : static_cast<int32_t>(m_display->width())),
      m_height(height >= 1 ? height : static_cast<int32_t>(m_display->height())), m_alpha(m_display->alpha()) {
    m_offset = {m_display->width() - m_width, m_display->height() - m_height};
    m_texture = platform::RenderTexture::create(std::max(m_width, 1), std::max(m_height, 1), persistent);
    m_image = std::make_shared<platform::Image>(m_texture);
    m_image->setTouchable(false);
    m_image->setPosition(m_display->x(), m_display->y());
    // The image goes in at the list's own index. A list without a parent leaves it unattached, to
    // be placed through image().
    if (platform::Container* parent = m_display->parent())
        parent->addChildAt(m_image, parent->getChildIndex(m_display.get()));
    m_display->setAlpha(0);
    // The listener captures `this`, so dispose or disconnect has to run before the component is
    // destroyed.
    m_touch = platform::EventListener([this](platform::Event&) { render(); });
    m_display->addEventListener(platform::DisplayEvent::TOUCH, m_touch);
    render();
}

void ScrollableComponent::render() {
    if (!m_display || !m_texture) return;
    // Measured anew each time, because the list may have changed size since the last draw.
    m_offset = {m_display->width() - m_width, m_display->height() - m_height};
    m_display->setAlpha(m_alpha);
    double x = m_offset.x > 0 ? std::trunc(m_offset.x * -m_hScroll) : 0;
    // With a list 500 high in a window of 200 the overflow is 300, so a scroll of 0.5 gives y =
    // -150. A list that fits stays at 0. Truncation keeps the shift to whole pixels.
    double y = m_offset.y > 0 ? std::trunc(m_offset.y * -m_vScroll) : 0;
    m_display->setPosition(x, y);
    m_texture->clear();
    m_texture->draw(*m_display);
    // Drawing needs texture coordinates, but touches need the list to lie where its picture shows,
    // so the original position is added back: with 40, y goes from -150 to -110.
    m_display->setPosition(x + m_position.x, y + m_position.y);
    m_display->setAlpha(0);
}

void ScrollableComponent::setHScroll(double value) {
    m_hScroll = clamp(value, 0, 1);
    render();
}

void ScrollableComponent::setVScroll(double value) {
    m_vScroll = clamp(value, 0, 1);
    render();
}

void ScrollableComponent::stopListening() {
    if (m_display) m_display->removeEventListener(platform::DisplayEvent::TOUCH, m_touch);
}

void ScrollableComponent::dispose() {
    stopListening();
    m_display.reset();
    if (m_image) m_image->removeFromParent();
    if (m_texture) m_texture->dispose();
    m_texture.reset();
}

// Unlike dispose, keeps the reference to the list.
void ScrollableComponent::disconnect() {
    stopListening();
    if (m_image) m_image->removeFromParent();
    if (m_texture) m_texture->dispose();
    m_texture.reset();
}

// Values below 1 do not mean the list's own size here; only the texture is held to at least 1
// pixel a side.
void ScrollableComponent::resize(int32_t width, int32_t height) {
    m_width = width;
    m_height = height;
    if (m_texture) m_texture->dispose();
    m_texture = platform::RenderTexture::create(std::max(width, 1), std::max(height, 1), true);
    m_image->setTexture(m_texture);
    render();
}

} // namespace zarrow
