#include "platform/display/SdlWindow.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/RenderContext.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace zarrow::platform {

bool SdlWindow::displayAvailable() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

SdlWindow::SdlWindow(const std::string& title, int32_t width, int32_t height) {
    // Ctrl-C and SIGTERM end a desktop program; closing the window goes through the game's own quit question.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + error);
    }
    m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m_sdlRenderer) m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_sdlRenderer) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot make a renderer: " + error);
    }
    m_renderer = std::make_unique<SdlRenderer>(m_sdlRenderer);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_sdlRenderer, &w, &h);
    m_native = std::make_unique<NativeStage>(w, h);
    // Typed text is wanted only while a text field has the focus.
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    if (m_cursor) SDL_FreeCursor(m_cursor);
    m_renderer.reset();
    if (m_sdlRenderer) SDL_DestroyRenderer(m_sdlRenderer);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = 0, h = 0;
                SDL_GetRendererOutputSize(m_sdlRenderer, &w, &h);
                m_native->setFullScreenSize(w, h);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                m_native->setActive(true);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                m_native->setActive(false);
            } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                m_native->requestExit();
            }
            break;
        case SDL_QUIT:
            m_native->requestExit();
            break;
        case SDL_MOUSEBUTTONDOWN:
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
            m_native->touch(0, (e.motion.state & SDL_BUTTON_LMASK) ? TouchPhase::Moved : TouchPhase::Hover, e.motion.x,
                            e.motion.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers come in 0..1 of the window; ids above the mouse's.
            double x = e.tfinger.x * m_native->fullScreenWidth(), y = e.tfinger.y * m_native->fullScreenHeight();
            int32_t id = 1 + static_cast<int32_t>(e.tfinger.fingerId & 0x3fffffff);
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            m_native->touch(id, phase, x, y);
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                if (!e.key.repeat) m_native->back();
            } else {
                m_native->keyDown(static_cast<int32_t>(e.key.keysym.sym));
            }
            break;
        case SDL_TEXTINPUT:
            if (m_native->textInputActive()) m_native->textInput(e.text.text);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            m_renderer->releaseTextures();
            if (DisplayEngine* engine = DisplayEngine::current();
                engine && &engine->nativeStage() == m_native.get() && e.type == SDL_RENDER_DEVICE_RESET) {
                engine->contextRestored();
            }
            break;
        default:
            break;
        }
    }
}

void SdlWindow::renderFrame() {
    if (m_native->textInputActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (m_native->textInputActive()) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    if (m_native->cursor() != m_shownCursor) {
        m_shownCursor = m_native->cursor();
        SDL_Cursor* next = SDL_CreateSystemCursor(m_shownCursor == NativeStage::CURSOR_BUTTON || m_shownCursor == "hand"
                                                      ? SDL_SYSTEM_CURSOR_HAND
                                                      : SDL_SYSTEM_CURSOR_ARROW);
        if (next) {
            SDL_SetCursor(next);
            if (m_cursor) SDL_FreeCursor(m_cursor);
            m_cursor = next;
        }
    }
    RenderList list;
    DisplayEngine* engine = DisplayEngine::current();
    if (engine && &engine->nativeStage() == m_native.get()) {
        engine->buildFrame(list);
    } else {
        list = RenderList(m_native->fullScreenWidth(), m_native->fullScreenHeight(), 0xff000000 | m_native->color());
        RenderContext overlay(list);
        overlay.renderObject(*m_native->overlay());
    }
    m_renderer->render(list);
    m_renderer->present();
}

} // namespace zarrow::platform
