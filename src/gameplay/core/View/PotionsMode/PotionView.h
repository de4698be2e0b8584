/*
 * Holds one potion's id together with its three pictures; placing them and swapping one for
 * another is left to the code that uses it. Nothing is checked here, so a null picture passed in
 * is handed out as null.
 */
#pragma once

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class Image;
class MovieClip;
} // namespace zarrow::platform

namespace zarrow {

// One potion bottle on the board: empty, filling, then full, all at one place.
class PotionView {
public:
    PotionView(int32_t id, std::shared_ptr<platform::Image> empty, std::shared_ptr<platform::Image> full,
               std::shared_ptr<platform::MovieClip> animation)
        : m_id(id), m_empty(std::move(empty)), m_full(std::move(full)), m_animation(std::move(animation)) {}

    int32_t id() const { return m_id; }
    // The reference is to the member itself; copy the pointer to keep the picture beyond this
    // view's life.
    const std::shared_ptr<platform::Image>& potionEmpty() const { return m_empty; }
    const std::shared_ptr<platform::Image>& potionFull() const { return m_full; }
    const std::shared_ptr<platform::MovieClip>& potionAnimation() const { return m_animation; }

private:
    int32_t m_id;
    std::shared_ptr<platform::Image> m_empty;
    std::shared_ptr<platform::Image> m_full;
    std::shared_ptr<platform::MovieClip> m_animation;
};

} // namespace zarrow
