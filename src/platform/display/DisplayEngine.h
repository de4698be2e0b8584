#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Rectangle.h"
#include "platform/display/RenderList.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {

class Renderer;

// The display engine on a native stage: a stage in design units shown through a viewport rectangle of the native
// stage's pixels, the root object made when it starts, the default scheduler stepped every frame, and the hook for
// a re-created device context. Events: ROOT_CREATED once the root is on the stage; CONTEXT_CREATED after the device
// lost its textures and came back. The stage sends RESIZE when the native stage changes size.
class DisplayEngine : public EventDispatcher {
public:
    static inline const std::string ROOT_CREATED = "rootCreated";
    static inline const std::string CONTEXT_CREATED = "contextCreated";
    using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

    // The stage starts at the viewport's size.
    DisplayEngine(NativeStage& native, RootFactory rootFactory, const Rectangle& viewPort);
    ~DisplayEngine() override;
    DisplayEngine(const DisplayEngine&) = delete;
    DisplayEngine& operator=(const DisplayEngine&) = delete;

    // The engine that runs, or null.
    static DisplayEngine* current();
    // When false (the game's choice) the engine rebuilds nothing itself after a lost context and only runs the
    // hook; applies to engines made afterwards too.
    static void setHandleLostContext(bool handle);
    static bool handleLostContext();

    // Makes the root, puts it on the stage and sends ROOT_CREATED. Once.
    void start();
    bool started() const { return static_cast<bool>(m_root); }
    const std::shared_ptr<Stage>& stage() const { return m_stage; }
    const std::shared_ptr<DisplayObject>& root() const { return m_root; }
    NativeStage& nativeStage() const { return m_native; }
    Scheduler& scheduler() const { return Scheduler::i(); }

    const Rectangle& viewPort() const { return m_viewPort; }
    void setViewPort(const Rectangle& viewPort);

    // One frame: steps the default scheduler, then ENTER_FRAME on the stage.
    void advanceTime(double seconds);
    // The frame's draws: the stage through the viewport (nothing outside it), then the native layer.
    void buildFrame(RenderList& out) const;
    void render(Renderer& renderer) const;

    // The context-re-created hook (null disarms it). Called by the window after a device reset.
    void setContextCreatedHook(std::function<void()> hook) { m_contextHook = std::move(hook); }
    void contextRestored();

    // Disposes the stage and everything on it, purges the default scheduler and lets the native stage go.
    void dispose();
    bool disposed() const { return m_disposed; }

private:
    void onNativeTouch(int32_t id, TouchPhase phase, double x, double y);
    void onNativeWheel(double x, double y, double steps);
    // A window pixel in stage coordinates, through the viewport.
    Point toStage(double x, double y) const;

    NativeStage& m_native;
    RootFactory m_rootFactory;
    Rectangle m_viewPort;
    std::shared_ptr<Stage> m_stage;
    std::shared_ptr<DisplayObject> m_root;
    std::function<void()> m_contextHook;
    EventListener m_resizeListener;
    bool m_disposed = false;
};

} // namespace zarrow::platform
