#pragma once

#include "platform/display/Animatable.h"
#include "platform/display/Container.h"
#include "uiparser/FrameInfo.h"
#include "uiparser/FrameSelector.h"
#include "uiparser/FrameSpriteFrameManager.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace zarrow::platform {
class Scheduler;
}

namespace zarrow {

// A clip of several frames: owns child instances and shows, in each frame, the frame's instances at its placements.
// Frames are 1-based; the frame records stay those of the layout descriptor, which must outlive the sprite.
class FrameSprite : public platform::Container, public platform::Animatable {
public:
    explicit FrameSprite(double fps = 24);
    ~FrameSprite() override;

    // True only while a frame change adds or removes one instance.
    static bool s_playheadAction;

    void setFrameSpriteRawData(platform::ObjectValue* frames);
    void addFrame(const FrameInfo& info);
    void removeFrame(const FrameSelector& frame);
    std::vector<FrameInfo> frameInfos() const;
    void setFrameInfos(const std::vector<FrameInfo>& infos);

    // Registers a child instance by its full name (first one wins) and cuts its display name at the first "$".
    void addInstance(const std::shared_ptr<platform::DisplayObject>& instance);
    // The instance registered under a full name, or null.
    std::shared_ptr<platform::DisplayObject> getInstance(const std::string& fullName) const;
    const InstanceMap& instances() const { return m_instances; }
    // The full name an instance was registered under, or null for any other object.
    const std::string* instanceNameOf(const platform::DisplayObject* object) const;
    void setLabelToFrame(const std::string& label, const FrameSelector& frame);

    virtual void init();
    void gotoAndStop(const FrameSelector& frame);
    void gotoAndPlay(const FrameSelector& frame);
    void play();
    void stop();
    void nextFrame();
    void prevFrame();
    void advanceTime(double seconds) override;
    bool isAnimationDone() const override { return isDisposed(); }
    // The time to the next frame while playing (a looping single frame never changes).
    double dueIn() const override;

    int32_t currentFrame() const { return m_currentFrame; }
    void setCurrentFrame(int32_t frame);
    std::optional<std::string> currentFrameLabel() const;
    // The container of the current frame's instances: the sprite itself.
    platform::Container& currentFrameSprite() { return *this; }
    int32_t totalFrames() const { return m_frames.numFrames(); }
    bool isPlaying() const { return m_playing; }
    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    double fps() const { return m_fps; }
    void setFps(double fps);
    // Null means the display engine's default scheduler.
    platform::Scheduler* scheduler() const { return m_scheduler; }
    void setScheduler(platform::Scheduler* scheduler);
    // Leftover time towards the next frame.
    double currentTime() const { return m_currentTime; }

    // 0 when the selector names no frame.
    int32_t resolveFrame(const FrameSelector& frame) const;

    void dispose() override;

protected:
    // Listens to its own added / removed events so that a parent's frame changes restart and stop it.
    void followParentTimeline();

private:
    void showFrame(int32_t frame);
    platform::Scheduler& activeScheduler() const;

    int32_t m_currentFrame = 0;
    double m_fps = 24;
    double m_frameTime = 1.0 / 24;
    double m_currentTime = 0;
    bool m_loop = true;
    bool m_playing = false;
    bool m_following = false;
    platform::Scheduler* m_scheduler = nullptr;
    std::map<int32_t, std::string> m_labels;
    FrameSpriteFrameManager m_frames;
    InstanceMap m_instances;
    std::unordered_map<const platform::DisplayObject*, std::string> m_instanceNames;
};

} // namespace zarrow
