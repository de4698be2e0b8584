#include "support/AppFixture.h"
#include "support/SystemLibraryLeaksIgnored.h"

#include "Main.h"
#include "platform/core/Clock.h"
#include "platform/display/SdlWindow.h"
#include "platform/display/TextInput.h"
#include "ui/PreMapMenuScreen.h"
#include "ui/UIFacade.h"
#include "uiparser/FrameButton.h"

#include <SDL.h>

namespace zarrow::test {
namespace {

class WindowRunTest : public AppFixture {
protected:
    // One frame of the desktop loop: window events, the game, the window's picture; the clock moves by the frame.
    void frame(platform::SdlWindow& window, platform::ScopedManualClock& clock) {
        window.pollEvents();
        clock->advance(33);
        Main::frame(window.nativeStage(), 0.033);
        window.renderFrame();
    }
    template <typename Done>
    bool runUntil(platform::SdlWindow& window, platform::ScopedManualClock& clock, Done done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            frame(window, clock);
        }
        return done();
    }
    static void push(const SDL_Event& event) {
        SDL_Event copy = event;
        SDL_PushEvent(&copy);
    }
};

// In the real window, Escape comes as an SDL key event: on the start menu and on the map it asks to quit, and typed
// text reaches a focused text field.
TEST_F(WindowRunTest, EscapeAsksToQuitAndTypedTextReachesAFocusedField) {
    if (!platform::SdlWindow::displayAvailable()) GTEST_SKIP() << "no display";
    SystemLibraryLeaksIgnored pause;
    std::unique_ptr<platform::SdlWindow> window;
    try {
        window = std::make_unique<platform::SdlWindow>("zarrow", 1136, 640);
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    platform::ScopedManualClock clock(1000);
    bool running = true;
    {
        Main main(window->nativeStage(), [&] { running = false; });
        auto menuShown = [] {
            UIFacade* facade = Zarrow::i().uiFacade();
            return facade && facade->preMapMenu() && facade->preMapMenu()->layout() && !Zarrow::i().isLoadingScreen();
        };
        ASSERT_TRUE(runUntil(*window, clock, menuShown, 400));
        SDL_Event escape{};
        escape.type = SDL_KEYDOWN;
        escape.key.keysym.sym = SDLK_ESCAPE;
        push(escape);
        frame(*window, clock);
        ASSERT_EQ(m_dialog->asked().size(), 1u);
        EXPECT_EQ(m_dialog->asked()[0].question, "Do you want to quit Zarrow?");
        m_dialog->answer(false);

        // A field with the focus takes what the keyboard types, and asks the window for text input.
        auto input = std::make_shared<platform::TextInput>(300, 40, "Elan Book", 24, 0x333333, true,
                                                           platform::HAlign::Center, 10);
        Zarrow::i().loadingHolder()->addChild(input);
        input->setFocus(true);
        frame(*window, clock);
        EXPECT_TRUE(SDL_IsTextInputActive());
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        SDL_strlcpy(typed.text.text, "ann@example.org", sizeof(typed.text.text));
        push(typed);
        SDL_Event back{};
        back.type = SDL_KEYDOWN;
        back.key.keysym.sym = SDLK_BACKSPACE;
        push(back);
        frame(*window, clock);
        EXPECT_EQ(input->text(), "ann@example.or");
        input->removeFromParent(true);
        frame(*window, clock);
        EXPECT_FALSE(SDL_IsTextInputActive());

        // Play, then Escape on the map: the quit question again, and OK ends the run.
        const auto play = Zarrow::i().uiFacade()->preMapMenu()->playBtn()->getBounds(nullptr);
        window->nativeStage().touch(0, platform::TouchPhase::Began, play.x + play.width / 2, play.y + play.height / 2);
        window->nativeStage().touch(0, platform::TouchPhase::Ended, play.x + play.width / 2, play.y + play.height / 2);
        ASSERT_TRUE(runUntil(*window, clock, [] { return Zarrow::i().uiFacade()->preMapMenu()->layout() == nullptr; }, 30));
        push(escape);
        frame(*window, clock);
        ASSERT_EQ(m_dialog->asked().size(), 2u);
        m_dialog->answer(true);
        EXPECT_FALSE(running);
    }
    resetGame();
}

} // namespace
} // namespace zarrow::test
