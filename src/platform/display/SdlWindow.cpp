/*
 * Opens an SDL window, chooses the renderer that fills it and passes SDL's events on to a native
 * stage. run() lends the window to a FrameLoop through a small host, which polls or waits for
 * events, asks needsRedraw() and calls renderFrame(). Both ways of reading events end in handle(),
 * which changes the native stage or sets m_damaged. renderFrame() then builds m_list, from the
 * engine or from the native overlay alone, and gives it to the renderer. The SDL objects are raw
 * pointers owned here, so the order in which they are destroyed matters.
 */
#include "platform/display/SdlWindow.h"

#include "platform/display/DisplayChanges.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/FrameLoop.h"
#include "platform/display/RenderContext.h"
#include "platform/display/SdlRenderer.h"
#include "platform/display/SurfaceRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace zarrow::platform {

namespace {

// A GPU the graphics drivers can use: a render node (or card) of the direct rendering manager that we may open.
bool gpuAvailable() {
    // A missing or unreadable directory sets ec and gives an end iterator, so the loop body does
    // not run and the answer is false instead of an exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        // rfind() with position 0 tests the start of the name: "renderD128" and "card0" pass,
        // "by-path" does not. The node must be open to us for both reading and writing.
        if ((name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) &&
            ::access(entry.path().c_str(), R_OK | W_OK) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

// Reads the environment only and connects to nothing. A variable that is set but empty counts as
// absent.
bool SdlWindow::displayAvailable() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

SdlWindow::SdlWindow(const std::string& title, int32_t width, int32_t height) {
    // Ctrl-C and SIGTERM end a desktop program; closing the window goes through the game's own quit question.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // From here on each failure has to call SDL_QuitSubSystem() itself, because the destructor
    // does not run for a constructor that throws.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    // Without a display SDL falls back to drivers whose windows nobody sees; a game running there is lost.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(std::string("no display to open a window on (SDL's video driver is \"") + driver +
                                 "\"; DISPLAY or WAYLAND_DISPLAY names none)");
    }
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        // Copied before the shutdown, since later SDL calls may overwrite SDL's error text.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + error);
    }
    // Without a GPU a GL driver rasterises on the CPU with a thread per core and a compiler of some 80 MB, and
    // SDL's own software renderer keeps a copy of every texture; our rasterizer draws from the decoded pixels
    // themselves, straight into the window's shared-memory picture.
    if (gpuAvailable()) m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A null m_sdlRenderer, whether no GPU was found or SDL could not create the renderer, is no
    // error: it selects SurfaceRenderer.
    try {
        if (m_sdlRenderer) m_renderer = std::make_unique<SdlRenderer>(m_sdlRenderer);
        else m_renderer = std::make_unique<SurfaceRenderer>(m_window);
    } catch (const std::exception& e) {
        // Undone in the reverse order of creation: the renderer belongs to the window, and the
        // window to the video system.
        if (m_sdlRenderer) SDL_DestroyRenderer(m_sdlRenderer);
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(std::string("cannot make a renderer: ") + e.what());
    }
    int w = 0, h = 0;
    // Asked only after the choice of renderer, because pixelSize() depends on it. The result can
    // differ from the size passed in: at a display scale of 2 a window of 800 by 600 may have 1600
    // by 1200 pixels.
    pixelSize(w, h);
    m_native = std::make_unique<NativeStage>(w, h);
    // Typed text is wanted only while a text field has the focus.
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    if (m_cursor) SDL_FreeCursor(m_cursor);
    // SdlRenderer keeps a plain pointer to the SDL renderer and textures made with it, so it must
    // go before m_sdlRenderer, which in turn goes before its window.
    m_renderer.reset();
    if (m_sdlRenderer) SDL_DestroyRenderer(m_sdlRenderer);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::pixelSize(int& w, int& h) const {
    if (m_sdlRenderer) SDL_GetRendererOutputSize(m_sdlRenderer, &w, &h);
    else SDL_GetWindowSizeInPixels(m_window, &w, &h);
}

void SdlWindow::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

// Handles at most one event; later ones stay queued for pollEvents(). A negative time counts as 0,
// which just checks the queue, and 0.0163 seconds becomes 17 ms.
void SdlWindow::waitForEvents(double seconds) {
    // Rounded up, so that the wait never ends before what it waits for is due.
    const int ms = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000.0));
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, ms)) handle(e);
}

void SdlWindow::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_WINDOWEVENT:
        // SDL sends this event for every change of size, also one made by a call, whereas the
        // RESIZED event reports only changes from outside. The pixel size is asked for again
        // because the event carries window units.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int w = 0, h = 0;
            pixelSize(w, h);
            m_native->setFullScreenSize(w, h);
            m_damaged = true;
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                   e.window.event == SDL_WINDOWEVENT_RESTORED) {
            // The window system may have dropped what the window showed.
            m_damaged = true;
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            m_native->setActive(true);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            m_native->setActive(false);
        } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            // Only asks: the loop goes on until running() turns false. When the last window closes
            // SDL sends SDL_QUIT too, so one close may arrive here and there.
            m_native->requestExit();
        }
        break;
    case SDL_QUIT:
        m_native->requestExit();
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports fingers as a made-up mouse with this id. Without the test one finger
        // would count twice, as touch 0 and under its own id.
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
            m_native->touch(0, TouchPhase::Began, e.button.x, e.button.y);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
            m_native->touch(0, TouchPhase::Ended, e.button.x, e.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Only the left button makes a move a press: with just the right one held it is still a
        // hover.
        m_native->touch(0, (e.motion.state & SDL_BUTTON_LMASK) ? TouchPhase::Moved : TouchPhase::Hover, e.motion.x,
                        e.motion.y);
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // With a flipped wheel SDL reports the opposite sign, so it is turned back: -1.5 becomes
        // 1.5 steps. preciseY keeps the fractions that trackpads send.
        const double steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
        m_native->wheel(e.wheel.mouseX, e.wheel.mouseY, steps);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Fingers come in 0..1 of the window; ids above the mouse's.
        double x = e.tfinger.x * m_native->fullScreenWidth(), y = e.tfinger.y * m_native->fullScreenHeight();
        // The mask keeps 30 bits, so the result lies between 1 and 0x40000000: it fits the type
        // and never equals the mouse's 0. Finger 0 becomes touch 1.
        int32_t id = 1 + static_cast<int32_t>(e.tfinger.fingerId & 0x3fffffff);
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        m_native->touch(id, phase, x, y);
        break;
    }
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
            // Holding the key down goes back once; the repeats of other keys do reach keyDown().
            if (!e.key.repeat) m_native->back();
        } else {
            m_native->keyDown(static_cast<int32_t>(e.key.keysym.sym));
        }
        break;
    case SDL_TEXTINPUT:
        // SDL's text input is switched only in renderFrame(), so text can still arrive after the
        // field has lost the focus; it is dropped.
        if (m_native->textInputActive()) m_native->textInput(e.text.text);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // Forces a frame even if no display object changed, so that the released textures are
        // uploaded again.
        m_damaged = true;
        m_renderer->releaseTextures();
        // The engine hears only of a lost device, not of lost render targets, and only if it runs
        // on this window's stage.
        if (DisplayEngine* engine = DisplayEngine::current();
            engine && &engine->nativeStage() == m_native.get() && e.type == SDL_RENDER_DEVICE_RESET) {
            engine->contextRestored();
        }
        break;
    default:
        break;
    }
}

void SdlWindow::renderFrame() {
    // Brings SDL's text input in line with the stage once per frame, calling SDL only when the two
    // differ.
    if (m_native->textInputActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (m_native->textInputActive()) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    if (m_native->cursor() != m_shownCursor) {
        // Noted before the cursor is made, so a failed creation is not tried again every frame;
        // the old cursor then stays.
        m_shownCursor = m_native->cursor();
        SDL_Cursor* next = SDL_CreateSystemCursor(m_shownCursor == NativeStage::CURSOR_BUTTON || m_shownCursor == "hand"
                                                      ? SDL_SYSTEM_CURSOR_HAND
                                                      : SDL_SYSTEM_CURSOR_ARROW);
        if (next) {
            SDL_SetCursor(next);
            // The old cursor is freed only once the new one is in use.
            if (m_cursor) SDL_FreeCursor(m_cursor);
            m_cursor = next;
        }
    }
    // Read before the frame is built: a change marked during the build leaves the two counts
    // apart, and needsRedraw() asks for another frame. Read afterwards, that change would stay
    // unseen until the next one.
    m_presentedChanges = DisplayChanges::count();
    if (m_damaged) m_renderer->invalidate();
    m_damaged = false;
    RenderList& list = m_list;
    DisplayEngine* engine = DisplayEngine::current();
    if (engine && &engine->nativeStage() == m_native.get()) {
        engine->buildFrame(list);
    } else {
        // The stage colour has its alpha bits set to opaque: 0x336699 becomes 0xff336699.
        list.restart(m_native->fullScreenWidth(), m_native->fullScreenHeight(), 0xff000000 | m_native->color());
        RenderContext overlay(list);
        overlay.renderObject(*m_native->overlay());
    }
    m_renderer->render(list);
    // Its textures go at once; the storage stays for the next frame.
    list.restart(0, 0);
    m_renderer->present();
}

// m_damaged starts out true, so the first frame is due before anything has changed.
bool SdlWindow::needsRedraw() const { return m_damaged || m_presentedChanges != DisplayChanges::count(); }

void SdlWindow::run(const std::function<void(double)>& frame, const std::function<bool()>& running) {
    class WindowHost : public FrameLoop::Host {
    public:
        explicit WindowHost(SdlWindow& window) : m_window(window) {}
        // The steady clock never runs backwards, so setting the system's time cannot disturb the
        // frame intervals.
        double now() override {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        }
        void pollEvents() override { m_window.pollEvents(); }
        void waitForEvents(double seconds) override { m_window.waitForEvents(seconds); }
        void sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
        bool needsRedraw() override { return m_window.needsRedraw(); }
        void present() override { m_window.renderFrame(); }

    private:
        SdlWindow& m_window;
    };
    // The host may live on the stack because run() returns only after the loop has ended.
    WindowHost host(*this);
    FrameLoop(host, frame).run(running);
}

} // namespace zarrow::platform
