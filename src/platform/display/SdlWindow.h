#pragma once

#include "platform/display/NativeStage.h"
#include "platform/display/RenderList.h"
#include "platform/display/WindowRenderer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;
union SDL_Event;

namespace zarrow::platform {

// A resizable desktop window with its renderer and native stage. With a GPU, SDL's accelerated renderer draws the
// frames (SdlRenderer); without one our own rasterizer draws them into the window's surface (SurfaceRenderer). pollEvents() turns window events into native
// stage events: size changes, the mouse as touch 0 (a move with no button held is a hover) and its wheel, touch-screen fingers,
// focus, keys (Escape and a device back key as BACK) and close requests (EXITING). A device reset re-uploads the
// textures and tells the engine running on this window. run() drives frames that rest while nothing changes.
class SdlWindow {
public:
    // Throws std::runtime_error when no window can be opened: no display, or only a video driver that shows
    // nothing (offscreen, dummy).
    SdlWindow(const std::string& title, int32_t width, int32_t height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // True when a display is there to open windows on.
    static bool displayAvailable();

    NativeStage& nativeStage() { return *m_native; }
    WindowRenderer& renderer() { return *m_renderer; }
    void pollEvents();
    // Waits up to `seconds` for an event and handles the one that arrives first.
    void waitForEvents(double seconds);
    // Draws the frame of the engine that runs on this window (or just the native layer) and shows it.
    void renderFrame();
    // True when the display changed since the last renderFrame(), or the window lost what it showed.
    bool needsRedraw() const;
    // Runs frames until running() turns false: `frame` gets the seconds since the previous one, a frame is drawn
    // only when something changed, and the loop waits for input while nothing is due (FrameLoop).
    void run(const std::function<void(double seconds)>& frame, const std::function<bool()>& running);

private:
    void handle(const SDL_Event& e);
    // The drawable size in pixels.
    void pixelSize(int& w, int& h) const;

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    std::unique_ptr<WindowRenderer> m_renderer;
    std::unique_ptr<NativeStage> m_native;
    // Each frame's list, built into the storage of the one before.
    RenderList m_list;
    std::string m_shownCursor;
    SDL_Cursor* m_cursor = nullptr;
    uint64_t m_presentedChanges = 0;
    bool m_damaged = true;
};

} // namespace zarrow::platform
