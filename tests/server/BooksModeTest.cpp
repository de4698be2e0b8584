// Books mode against the game's own server, as a player meets it: once the first book is completed, the next start
// passes the logo to books mode, whose start menu's Play opens the book selection; its carrousel holds the server's
// five books, Vellumar and Pavina playable and the other three coming soon, with Pavina in front.
#include "support/AppFixture.h"

#include "EmbeddedServer.h"
#include "OffscreenRun.h"
#include "logic/LogicFacade.h"
#include "platform/device/CurlHttpClient.h"
#include "platform/device/TempDataDirectory.h"
#include "ui/NewBooks/NewBooksCarrousel.h"
#include "ui/NewBooks/NewBooksScreen.h"
#include "ui/NewBooks/NewBooksSelector.h"
#include "platform/display/NativeStage.h"
#include "ui/BooksUIFacade.h"
#include "ui/PreMapMenuScreen.h"
#include "uiparser/FrameButton.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace zarrow::test {
namespace {

class BooksModeTest : public AppFixture {
protected:
    // Frames with a short real pause between them, so that the server's answers can arrive.
    static bool runUntil(OffscreenRun& run, const std::function<bool()>& done, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            run.runFor(OffscreenRun::FRAME);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    static bool mapShown() {
        Zarrow& z = Zarrow::i();
        return z.displayState() == Zarrow::DISPLAYING_MAP && z.uiFacade() && !z.isLoadingScreen();
    }

    TempDataDirectory m_serverData;
};

} // namespace

TEST_F(BooksModeTest, AfterTheFirstBookTheNextStartOpensTheSelectionWithTwoPlayableBooks) {
    server::EmbeddedServer embedded(m_serverData.path(), buildDirectory() / "contentAndroid");
    // The real network client, ended before the server so that no kept-alive connection holds up its stop.
    struct RealClient {
        std::unique_ptr<platform::HttpClient> scripted =
            platform::HttpClient::install(std::make_unique<platform::CurlHttpClient>());
        ~RealClient() { platform::HttpClient::install(std::move(scripted)); }
    } realClient;
    {
        OffscreenRun run;
        ASSERT_TRUE(runUntil(run, [] { return Zarrow::i().displayState() == Zarrow::DISPLAYING_MAP; }, 60));
        LogicFacade& facade = *Zarrow::i().playerIO();
        ASSERT_TRUE(runUntil(run, [&] { return facade.connected(); }, 30)) << "logged in to the game's own server";
        facade.setBookCompleted("Vellumar", nullptr);
        std::string outcome;
        facade.synchronizeData([&] { outcome = "ok"; }, [&] { outcome = "error"; });
        ASSERT_TRUE(runUntil(run, [&] { return !outcome.empty(); }, 30));
        ASSERT_EQ(outcome, "ok");
        Zarrow::i().dispose();
    }
    OffscreenRun run;
    PreMapMenuScreen* menu = nullptr;
    ASSERT_TRUE(runUntil(run, [&] {
        BooksUIFacade* books = Zarrow::i().booksUIFacade();
        menu = books ? books->preMapMenu() : nullptr;
        return menu && menu->layout();
    }, 60)) << "the logo leads to books mode, which starts on the start menu over the loading screen";
    const auto play = menu->playBtn()->getBounds(nullptr);
    run.stage().touch(0, platform::TouchPhase::Began, play.x + play.width / 2, play.y + play.height / 2);
    run.stage().touch(0, platform::TouchPhase::Ended, play.x + play.width / 2, play.y + play.height / 2);
    ASSERT_TRUE(runUntil(run, [] { return NewBooksScreen::current() && NewBooksScreen::current()->layout(); }, 30))
        << "Play opens the book selection";
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_NEWBOOKS);
    NewBooksScreen& screen = *NewBooksScreen::current();
    ASSERT_FALSE(screen.selectors().empty());
    const auto& entries = screen.selectors()[0]->carrousel()->entries();
    ASSERT_EQ(entries.size(), 5u);
    const std::vector<std::string> names = {"Vellumar", "Pavina", "Tobrel", "Corvessa", "Ombrast"};
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(entries[i].name, names[i]);
        EXPECT_EQ(entries[i].enabled, i < 2) << "two playable books, three coming soon";
        EXPECT_EQ(entries[i].enabled && entries[i].unlocked, i < 2);
    }
    EXPECT_EQ(entries[1].level, 87) << "Pavina's levels follow the first book's";
    for (const auto& selector : screen.selectors()) EXPECT_EQ(selector->selection().key, "Pavina") << "in front";
    Zarrow::i().dispose();
}

} // namespace zarrow::test
