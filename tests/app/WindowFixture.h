#pragma once

// The game in a real window on the X display (a virtual X server in CI), played with the display's own mouse and
// keys through xdotool, so that SDL turns them into its events as it does for a player.

#include "support/AppFixture.h"
#include "support/SystemLibraryLeaksIgnored.h"

#include "Main.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/SdlWindow.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zarrow::test {

// Each test program's window has its own title, so that xdotool finds this process's window.
inline const std::string& windowTitle() {
    static const std::string title = "zarrow window test " + std::to_string(getpid());
    return title;
}

// The mouse pointer belongs to the whole X display: test programs run side by side take turns at it.
class DisplayTurn {
public:
    DisplayTurn() {
        const char* display = std::getenv("DISPLAY");
        std::string name = std::string("/tmp/zarrow-window-test") + (display ? display : "") + ".lock";
        for (char& c : name) if (c == ':') c = '_';
        m_fd = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0) flock(m_fd, LOCK_EX);
    }
    ~DisplayTurn() {
        if (m_fd >= 0) close(m_fd);
    }
    DisplayTurn(const DisplayTurn&) = delete;
    DisplayTurn& operator=(const DisplayTurn&) = delete;

private:
    int m_fd = -1;
};

inline std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[128];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

class WindowFixture : public AppFixture {
protected:
    void TearDown() override {
        // The game goes before the window: the central object holds the window's stage while it is torn down.
        resetGame();
        m_shown.reset();
        m_pause.reset();
        m_turn.reset();
        AppFixture::TearDown();
    }
    // Opens this test's window, taking the display's pointer for the test and pausing the leak check for the
    // system's libraries; why it cannot, empty when it did.
    std::string openWindow() {
        if (!platform::SdlWindow::displayAvailable()) return "no display";
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0) return "no xdotool";
        m_turn.emplace();
        m_pause.emplace();
        try {
            m_shown = std::make_unique<platform::SdlWindow>(windowTitle(), 1136, 640);
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }
    platform::SdlWindow& window() { return *m_shown; }
    // Real frames: the window's events, the game's frame and the window's drawing.
    void pump(platform::SdlWindow& window, int frames) {
        for (int i = 0; i < frames; ++i) {
            window.pollEvents();
            Main::frame(window.nativeStage(), 1.0 / 60);
            window.renderFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(8));
        }
    }
    // At least cap frames, and on a loaded machine at least a minute: screens load on threads in real time.
    bool pumpUntil(platform::SdlWindow& window, const std::function<bool()>& done, int cap) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < cap || std::chrono::steady_clock::now() - start < std::chrono::seconds(60); ++i) {
            if (done()) return true;
            pump(window, 1);
        }
        return done();
    }
    bool mapShown() const {
        Zarrow& z = Zarrow::i();
        return z.displayState() == Zarrow::DISPLAYING_MAP && z.uiFacade() && !z.isLoadingScreen();
    }

    // The pointer of the X display, over this test's window.
    void aim(platform::SdlWindow& window) {
        m_window = &window;
        m_id = commandOutput(std::string("xdotool search --name '^") + windowTitle() + "$' | head -1");
        ASSERT_FALSE(m_id.empty());
    }
    // The window made that size by the X display, as a player drags its edge; true once the stage has followed.
    bool resize(int32_t width, int32_t height) {
        if (std::system(("xdotool windowsize " + m_id + " " + std::to_string(width) + " " + std::to_string(height)).c_str()) != 0)
            return false;
        return pumpUntil(*m_window, [&] {
            const platform::Rectangle port = platform::DisplayEngine::current()->viewPort();
            return (port.width < port.height) == (width < height);
        }, 300);
    }
    // A stage point in the window's pixels.
    static std::string at(double sx, double sy) {
        platform::DisplayEngine& engine = *platform::DisplayEngine::current();
        const platform::Rectangle port = engine.viewPort();
        const double scale = port.width / engine.stage()->stageWidth();
        return std::to_string(static_cast<int>(port.x + sx * scale)) + " " +
               std::to_string(static_cast<int>(port.y + sy * scale));
    }
    // Other test programs' windows may open on the display meanwhile: this window is raised first, so that the
    // press goes to it and not to a window opened under the pointer.
    void moveTo(const std::string& point, int frames) {
        ASSERT_EQ(std::system(("xdotool windowraise " + m_id + " mousemove --window " + m_id + " " + point).c_str()), 0);
        pump(*m_window, frames);
    }
    void button(const char* action, int frames) {
        ASSERT_EQ(std::system((std::string("xdotool ") + action + " 1").c_str()), 0);
        pump(*m_window, frames);
    }
    // The pointer pressed at one point and let go at the other, stage points in the window's pixels.
    void drag(const std::string& from, const std::string& to, int frames) {
        moveTo(from, frames);
        button("mousedown", frames);
        moveTo(to, frames);
        button("mouseup", 0);
    }
    void clickAt(const platform::DisplayObject& object) {
        const platform::Rectangle r = object.getBounds(platform::DisplayEngine::current()->stage().get());
        moveTo(at(r.x + r.width / 2, r.y + r.height / 2), 4);
        button("mousedown", 4);
        button("mouseup", 4);
    }
    void key(const char* name) {
        ASSERT_EQ(std::system(("xdotool key --window " + m_id + " " + name).c_str()), 0);
    }

private:
    std::optional<DisplayTurn> m_turn;
    std::optional<SystemLibraryLeaksIgnored> m_pause;
    std::unique_ptr<platform::SdlWindow> m_shown;
    platform::SdlWindow* m_window = nullptr;
    std::string m_id;
};

} // namespace zarrow::test
