#pragma once

#include "display/RotationManager.h"
#include "loading/ClockFace.h"
#include "platform/core/EventListener.h"
#include "platform/object/ObjectValue.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class DisplayObject;
class LoaderQueue;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

class FrameButton;
class ScreenBlocker;

// The small clock shown over everything while a screen loads or waits for data, optionally with a cancel button.
// One instance per run, built by init() from the layout and picture that map mode queues; until then display,
// forceProgress and hide do nothing. It survives every change of display mode.
class IntermediateLoading {
public:
    static inline const std::string SYM_NAME = "IntermediateSYM";
    static inline const std::string ATLAS_NAME = "IntermediateAtlas";

    static void QueueInitializationAssets(platform::LoaderQueue& queue);
    // Builds the instance from the loaded layout and picture, once; a damaged layout is reported and leaves the
    // indicator unbuilt.
    static void init();
    static void display(std::function<void()> onCancel = nullptr);
    static void forceProgress(double value);
    static void hide();

    // The instance, or null before init.
    static IntermediateLoading* instance();

    bool shown() const;
    double progress() const { return m_progress; }
    double lastProgress() const { return m_lastProgress; }
    const std::shared_ptr<platform::Container>& ui() const { return m_ui; }
    const std::shared_ptr<ScreenBlocker>& blocker() const { return m_blocker; }
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) const;
    ~IntermediateLoading();

private:
    IntermediateLoading(platform::ObjectValue layout, std::shared_ptr<platform::Texture> texture);
    void draw(double p);
    void show(std::function<void()> onCancel);
    void setProgress(double value);
    void remove();
    void applyOrientation(bool landscape);
    void onCancel();

    platform::ObjectValue m_layout;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::shared_ptr<platform::Container> m_ui;
    ClockFace m_clock;
    std::shared_ptr<FrameButton> m_cancelButton;
    double m_progress = 0;
    double m_lastProgress = 0;
    std::function<void()> m_onCancel;
    std::shared_ptr<ScreenBlocker> m_blocker;
    RotationManager::Listener m_orientationListener;
    bool m_following = false;
    platform::EventListener m_cancelListener;
};

} // namespace zarrow
