#pragma once

#include "platform/display/Animatable.h"
#include "platform/display/Image.h"

#include <memory>
#include <vector>

namespace zarrow::platform {

// An image that shows its textures in turn at `fps` frames per second, frames counted from 0. Stepped by a
// scheduler it is added to, or by hand with advanceTime. After the last frame has been shown for one frame time it
// sends COMPLETE: a looping clip goes on from frame 0, a clip that does not loop stays on its last frame and stops
// playing. stop() keeps the frame shown; play() on a finished clip starts it again from frame 0.
class MovieClip : public Image, public Animatable {
public:
    explicit MovieClip(std::vector<std::shared_ptr<Texture>> textures, double fps = 12);

    int32_t numFrames() const { return static_cast<int32_t>(m_textures.size()); }
    int32_t currentFrame() const { return m_frame; }
    // Clamped to the frames; the time restarts at the frame's start.
    void setCurrentFrame(int32_t frame);
    double fps() const { return m_fps; }
    // Values of 0 or less are refused (std::invalid_argument); the position in time follows the frame shown.
    void setFps(double fps);
    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    double totalTime() const { return m_textures.size() / m_fps; }
    double currentTime() const { return m_time; }
    const std::vector<std::shared_ptr<Texture>>& frames() const { return m_textures; }

    void play();
    void stop() { m_playing = false; }
    // Playing and not finished.
    bool isPlaying() const { return m_playing && !isComplete(); }
    bool isComplete() const { return !m_loop && m_time >= totalTime() - EPSILON; }

    void advanceTime(double seconds) override;
    bool isAnimationDone() const override { return isDisposed(); }
    // The time until the next frame (or the completion) while playing.
    double dueIn() const override;

private:
    static constexpr double EPSILON = 1e-9;
    void showFrame(int32_t frame);

    std::vector<std::shared_ptr<Texture>> m_textures;
    double m_fps;
    double m_time = 0;
    int32_t m_frame = 0;
    bool m_loop = true;
    bool m_playing = true;
};

} // namespace zarrow::platform
