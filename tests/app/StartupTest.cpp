/*
 * Starts the game in offscreen runs, or as its built executable, and checks what a player meets up
 * to the map: logo, loading screen, quit question, and the words told about missing or damaged
 * files. The first two tests call plain choice functions; the later ones build on a fixture whose
 * scripted HTTP client, recorded dialog and temporary cache folder stand in for the outside world.
 * A test prepares settings, cached files or the application folder first and then builds its
 * OffscreenRun, because start-up reads them. It then steps frames until a condition holds or the
 * time given runs out.
 */
#include "support/AppFixture.h"

#include "Constants.h"
#include "GameInitializer.h"
#include "DynamicCache/MobileCacheWriter.h"
#include "Main.h"
#include "OffscreenRun.h"
#include "loading/Loader.h"
#include "loading/LoadingScreen.h"
#include "platform/device/CurlHttpClient.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/HttpTestServer.h"
#include "platform/display/Image.h"
#include "platform/display/NativeStage.h"
#include "platform/display/WakeRequests.h"
#include "services/GameServices.h"
#include "ui/CloseScreenEvent.h"
#include "ui/PreMapMenuScreen.h"
#include "ui/UIFacade.h"
#include "ui/UILogo.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sys/wait.h>
#include <thread>

namespace zarrow::test {
namespace {

// An exact match anywhere in the list beats an earlier entry that shares only the language: for
// "pt_BR" the list "en_US,pt_PT,pt_BR" gives pt_BR, though pt_PT comes first. Without an exact
// match the first two letters decide, and after that en_US, even when the list is empty.
TEST(LocaleChoice, ExactThenTwoLetterPrefixThenEnglish) {
    struct Case {
        const char* list;
        const char* device;
        const char* expected;
    };
    // Blanks count as part of an entry too: in "en_US, es_ES" the second entry starts with a
    // space, so the device's "es" does not match its first two letters and the choice falls back
    // to en_US.
    const Case cases[] = {
        {"en_US,es_ES,fr_FR", "es", "es_ES"},
        {"en_US,es_ES,fr_FR", "en", "en_US"},
        {"en_US,es_ES,fr_FR", "ja", "en_US"},
        {"en_US,es_ES,es_MX", "es_MX", "es_MX"},
        {"en_US,pt_PT,pt_BR", "pt_BR", "pt_BR"},
        // Entries are used exactly as they stand: a trailing line break stays in the name.
        {"en_US,fr_FR\n", "fr", "fr_FR\n"},
        {"en_US, es_ES", "es", "en_US"},
        {"", "de", "en_US"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameInitializer::chooseLocale(c.list, c.device), c.expected) << c.list << " / " << c.device;
    }
}

// The first argument that is not empty wins, and whatever follows a dot or an at sign is cut off,
// so "fr_FR@euro" gives fr_FR although two more values stand behind it. "C" names no language and
// ends in en_US, as three empty values do.
TEST(DeviceLanguage, FromTheEnvironmentsLocaleVariables) {
    using platform::DeviceInfo;
    EXPECT_EQ(DeviceInfo::languageCodeOf("", "", "es_ES.UTF-8"), "es_ES");
    EXPECT_EQ(DeviceInfo::languageCodeOf("fr_FR@euro", "de_DE", "es_ES"), "fr_FR");
    EXPECT_EQ(DeviceInfo::languageCodeOf("", "de_DE.UTF-8", "es_ES"), "de_DE");
    EXPECT_EQ(DeviceInfo::languageCodeOf("", "", "C.UTF-8"), "en_US");
    EXPECT_EQ(DeviceInfo::languageCodeOf("", "", ""), "en_US");
}

// The conditions are static functions without arguments, so they can be handed to runUntil as they
// are and asked again between frames. They check each pointer before using it, because they are
// also asked while the screens do not exist yet.
class StartupTest : public AppFixture {
protected:
    // The display state alone is not enough: it already reads DISPLAYING_MAP while the loading
    // screen is still up, which the offline start below checks on purpose.
    static bool onMap() {
        Zarrow& z = Zarrow::i();
        // The map, or the start menu over it at the first entry of a run.
        return z.displayState() == Zarrow::DISPLAYING_MAP && z.uiFacade() &&
               (z.uiFacade()->mapScreen() || z.uiFacade()->preMapMenu()) && !z.isLoadingScreen();
    }
    // Waits for full opacity and not just for the logo to exist, so that a picture compared with
    // the golden image is not caught in the middle of the fade.
    static bool logoFullyShown() {
        UILogo* logo = Zarrow::i().logo();
        return logo && logo->picture() && logo->picture()->alpha() >= 1;
    }
};

// With no ping address set, start-up goes on by itself. The steps must be checked in this order,
// since each wait moves the one game further and an earlier screen does not come back.
TEST_F(StartupTest, OfflineStartShowsTheLogoThenTheBrandedLoadingScreenThenTheMap) {
    OffscreenRun run;
    ASSERT_NE(run.main().initializer(), nullptr);
    EXPECT_EQ(run.main().initializer()->step(), GameInitializer::Step::WaitingForSample);
    EXPECT_EQ(Zarrow::platformVariables()["android.subplatform"], "android");

    // The logo's golden image is the same one that the screenshot test compares with the
    // executable's output, so a change to the logo's look concerns both tests.
    ASSERT_TRUE(run.runUntil(logoFullyShown, 5));
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_LOGO);
    EXPECT_EQ(run.main().initializer()->step(), GameInitializer::Step::LogoShown);
    EXPECT_EQ(PushNotifications::instance().initCalls(), 1);
    EXPECT_TRUE(TavuAnalytics::USE_MD5_HASH);
    EXPECT_FALSE(TavuAnalytics::i().started()) << "no collection endpoint is configured";
    EXPECT_EQ(TavuAnalytics::i().queuedCount(), 0u) << "so the game's start is queued nowhere";
    // English is the one language that ships.
    EXPECT_EQ(Locale::i().locale(), "en_US");
    EXPECT_EQ(NewBooksDefinition::getNewBooksDefinition().size(), 5u);
    expectMatchesAppGolden(run.render(), "publisher_logo");

    // Stops as soon as the state changes and does not wait for onMap, which would hold only after
    // the loading screen had gone and so leave nothing to compare.
    ASSERT_TRUE(run.runUntil([] { return Zarrow::i().displayState() == Zarrow::DISPLAYING_MAP; }, 5));
    ASSERT_TRUE(Zarrow::i().isLoadingScreen());
    ASSERT_NE(Zarrow::i().loader(), nullptr);
    LoadingScreen* screen = Zarrow::i().loader()->loadingScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->part("zarrowTheGame.tm"), nullptr);
    EXPECT_TRUE(screen->part("zarrowTheGame.tm")->visible()) << "the first loading screen after the logo is branded";
    expectMatchesAppGolden(run.render(), "loading_screen");

    ASSERT_TRUE(run.runUntil(onMap, 2));
    EXPECT_EQ(Zarrow::i().book(), Zarrow::INITIAL_BOOK);
    EXPECT_EQ(m_http->requestCount(), 0u) << "no network address is configured";
}

TEST_F(StartupTest, FramesFollowEachOtherWhileARequestIsInFlight) {
    platform::NativeStage stage(1136, 640);
    // Gives the delay asked for by one frame alone: the first take() throws away requests left
    // from before, the second reads what this frame added. Infinity means that no further frame
    // was asked for, 0 that the next one should follow at once.
    auto wakeAfterAFrame = [&stage] {
        platform::WakeRequests::take();
        Main::frame(stage, 0.02);
        return platform::WakeRequests::take();
    };
    EXPECT_EQ(wakeAfterAFrame(), std::numeric_limits<double>::infinity());
    platform::HttpRequest request;
    request.url = "http://host.test/file";
    auto call = platform::HttpClient::i().get(request, [](const platform::HttpResponse&) {},
                                             [](const platform::HttpError&) {});
    EXPECT_EQ(wakeAfterAFrame(), 0);
    // The scripted answer is given before the frame runs, so that same frame already finds nothing
    // in flight and asks for no successor.
    m_http->answer(0, "ok");
    EXPECT_EQ(wakeAfterAFrame(), std::numeric_limits<double>::infinity()) << "answered in that frame";
}

// The damaged file must lie exactly where the game looks for its cached copy. The catalogue is
// therefore first cached through the game's own writer, and only then are its bytes replaced.
TEST_F(StartupTest, ADamagedCachedFileGivesWayToTheShippedCopy) {
    const std::string catalogue = "content/v" + Constants::VERSION + "/progress/newbooks.xml";
    const auto shipped = platform::FileSystem::i().readBytes(buildDirectory() / Constants::CONTENT /
                                                             ("v" + Constants::VERSION) / "progress/newbooks.xml");
    {
        MobileCacheWriter writer;
        writer.cacheBinary(catalogue, shipped);
    }
    const auto cached = m_cache.path() / catalogue;
    // Guards against an empty success: if the writer used another path, the broken bytes would
    // land where nobody reads them and the shipped copy would be used anyway.
    ASSERT_TRUE(std::filesystem::exists(cached));
    TempDataDirectory::write(cached, {'<', 'b', 'r', 'o', 'k', 'e', 'n'});

    OffscreenRun run;
    ASSERT_TRUE(run.runUntil(onMap, 8));
    EXPECT_EQ(NewBooksDefinition::getNewBooksDefinition().size(), 5u) << "the catalogue came from the shipped copy";
    EXPECT_EQ(MessagePopup::openCount(), 0);
    // The resolver must now lead outside the cache folder as well, so that later readers do not
    // meet the broken file again.
    EXPECT_EQ(PathResolver::i().getPath(catalogue).find(m_cache.path().string()), std::string::npos);
}

// The test framework has already called SetUp once, so each pass first ends that state and then
// makes a new one. The last pass leaves its state standing for the framework's own TearDown, which
// keeps the calls paired.
TEST_F(StartupTest, StartUpWaitsForTheFirstPingAndGoesOnEitherWay) {
    for (bool answered : {true, false}) {
        // Each pass is a fresh game over fresh stand-ins (a new scripted HTTP client among them).
        TearDown();
        SetUp();
        // Set after SetUp and before the run is built, since the first ping goes out early in the
        // run.
        platform::Settings::i().set("PING_URL", "http://127.0.0.1:8/ping.txt");
        OffscreenRun run;
        // Half a second of game time is well short of the 2-second time-out, so a start-up that
        // still waits here is waiting for the ping and has not given up on it.
        run.runFor(0.5);
        EXPECT_EQ(run.main().initializer()->step(), GameInitializer::Step::WaitingForSample);
        ASSERT_GE(m_http->requestCount(), 1u);
        EXPECT_NE(m_http->request(0).url.find("127.0.0.1:8/ping.txt"), std::string::npos);
        if (answered) {
            m_http->answer(m_http->lastPending(), "ok");
            run.runFor(OffscreenRun::FRAME);
            EXPECT_TRUE(URLMonitor::i().isConnected());
            EXPECT_NE(run.main().initializer()->step(), GameInitializer::Step::WaitingForSample);
        }
        // Unanswered, the 2-second time-out of the first sample lets start-up go on offline.
        ASSERT_TRUE(run.runUntil(onMap, 12)) << answered;
    }
}

TEST_F(StartupTest, OverALoopbackServerTheFirstPingConnectsAndStartUpReachesTheMap) {
    // Start-up builds no backend worker, so it fetches no content by itself: the ping is its only request.
    HttpTestServer server;
    server.route("/ping.txt", "ok");
    // The real client ends before the server, so that no kept-alive connection holds up the server's stop.
    struct RealClient {
        // install() hands back the client it replaces. Holding it here keeps the fixture's
        // scripted client alive, so m_http can still be asked at the end and the destructor can
        // put it back.
        std::unique_ptr<platform::HttpClient> scripted =
            platform::HttpClient::install(std::make_unique<platform::CurlHttpClient>());
        ~RealClient() { platform::HttpClient::install(std::move(scripted)); }
    } realClient;
    platform::Settings::i().set("PING_URL", server.url("/ping.txt"));
    // One limit in real time shared by all the waits below, not a fresh one for each. Frames
    // advance the game's time, but the server answers in real time, so both are bounded.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(2800);
    OffscreenRun run;
    // Frames with a short real pause between them, so that the server's answers can arrive.
    const auto runUntil = [&](const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; frame < maxFrames && std::chrono::steady_clock::now() < deadline; ++frame) {
            if (done()) return true;
            run.runFor(OffscreenRun::FRAME);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asks once more after the last frame, whose effect the loop has not looked at, and also
        // when the deadline had passed before the loop began.
        return done();
    };

    // Answered long before the 2-second time-out of the first sample (60 frames).
    ASSERT_TRUE(runUntil([&] { return run.main().initializer()->step() != GameInitializer::Step::WaitingForSample; },
                         50));
    EXPECT_TRUE(URLMonitor::i().isConnected());
    // At least one hit, not exactly one, because the monitor may ping again while the frames go
    // by.
    ASSERT_GE(server.hitCount("/ping.txt"), 1u);
    EXPECT_EQ(server.hits()[0].params.count("_"), 1u) << "each ping asks past every cache";

    ASSERT_TRUE(runUntil(logoFullyShown, 150));
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_LOGO);
    ASSERT_TRUE(runUntil([] { return Zarrow::i().displayState() == Zarrow::DISPLAYING_MAP; }, 150));
    ASSERT_TRUE(Zarrow::i().isLoadingScreen());
    ASSERT_NE(Zarrow::i().loader(), nullptr);
    ASSERT_NE(Zarrow::i().loader()->loadingScreen(), nullptr);
    ASSERT_TRUE(runUntil(onMap, 60));
    EXPECT_EQ(Zarrow::i().book(), Zarrow::INITIAL_BOOK);
    for (const auto& hit : server.hits()) EXPECT_EQ(hit.path, "/ping.txt");
    EXPECT_EQ(m_http->requestCount(), 0u) << "every request went over the real client";
}

// Covers the cases of the back key in turn: with nothing open it asks whether to quit, while over
// an open screen or inside a level it sends the close event instead. The dialog's list keeps
// growing, so its size tells whether a press asked.
TEST_F(StartupTest, BackKeyAsksToQuitOnTheMapAndSendsCloseInsideALevel) {
    OffscreenRun run;
    int closes = 0;
    BasicController::getInstance().addEventListener(CloseScreenEvent::CLOSE_EVENT,
                                                    [&](platform::Event&) { ++closes; });
    // Before the language file: the built-in texts.
    run.stage().back();
    ASSERT_EQ(m_dialog->asked().size(), 1u);
    EXPECT_EQ(m_dialog->asked()[0].question, "Do you want to quit Zarrow?");
    EXPECT_EQ(m_dialog->asked()[0].okLabel, "OK");
    EXPECT_EQ(m_dialog->asked()[0].cancelLabel, "CANCEL");
    m_dialog->answer(false);
    EXPECT_FALSE(run.exitRequested());

    // Closing the window is handled like the back key and never ends the game by itself.
    EXPECT_FALSE(run.stage().requestExit());
    ASSERT_EQ(m_dialog->asked().size(), 2u);
    m_dialog->answer(true);
    EXPECT_TRUE(run.exitRequested());

    StackScreens::i().push("shop");
    run.stage().back();
    EXPECT_EQ(closes, 1);
    // Emptied so that the next close event can come only from the level state and not from the
    // screen pushed above.
    StackScreens::i().clearStackScreens();
    Zarrow::i().setDisplayState(Zarrow::DISPLAYING_LEVEL);
    run.stage().back();
    EXPECT_EQ(closes, 2);
    // Still the two questions from before: neither of the last two presses asked to quit.
    EXPECT_EQ(m_dialog->asked().size(), 2u);
}

// Runs the built program as a process of its own, with cache and data folders under the test's
// temporary folder so that it neither reads nor changes a player's files.
TEST_F(StartupTest, ScreenshotOptionWritesTheLogoAndExits) {
    const auto exe = buildDirectory() / "app" / "zarrow";
    ASSERT_TRUE(std::filesystem::exists(exe));
    const auto shot = m_cache.path() / "shot.png";
    const std::string command = "\"" + exe.string() + "\" --cache \"" + (m_cache.path() / "c").string() +
                                "\" --data \"" + (m_cache.path() / "d").string() + "\" --screenshot \"" +
                                shot.string() + "\" 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_TRUE(std::filesystem::exists(shot));
    expectMatchesAppGolden(platform::PngCodec::readFile(shot.string()), "publisher_logo");
}

// The build's application folder seen through links, with some shipped files replaced or missing (no content).
class ShippedCopy {
public:
    using Overrides = std::map<std::string, std::optional<std::string>>;
    // Keys are paths below the content folder with forward slashes. Only entries that exist in the
    // shipped folder are visited, so an override for a file that is not shipped has no effect.
    explicit ShippedCopy(const Overrides& overrides) {
        std::filesystem::create_directory_symlink(buildDirectory() / "embedded", m_dir / "embedded");
        mirror(buildDirectory() / Constants::CONTENT, m_dir / Constants::CONTENT, overrides, "");
    }
    // The tests declare the copy before their OffscreenRun, so it is destroyed after the run and
    // its files stay in place as long as the game may read them.
    const std::filesystem::path& path() const { return m_dir.path(); }

private:
    // Makes real folders only on the way to an overridden file and links everything else. For
    // "v1/Langs/en_US.lng", v1 and Langs become folders, while their other entries are single
    // links, so nothing is ever written through a link into the build folder.
    static void mirror(const std::filesystem::path& from, const std::filesystem::path& to, const Overrides& overrides,
                       const std::string& prefix) {
        std::filesystem::create_directory(to);
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            const std::string name = prefix + entry.path().filename().string();
            const auto exact = overrides.find(name);
            if (exact != overrides.end()) {
                // An override without content creates nothing, which makes the file missing. An
                // empty string is content and gives an empty file.
                if (exact->second) {
                    TempDataDirectory::write(to / entry.path().filename(),
                                             std::vector<uint8_t>(exact->second->begin(), exact->second->end()));
                }
                continue;
            }
            // The map is sorted, so if a key lies inside this folder, the first key not less than
            // "name/" is one. The slash keeps a folder "Langs" from matching a key under "Langs2".
            const auto inside = overrides.lower_bound(name + "/");
            if (inside != overrides.end() && inside->first.rfind(name + "/", 0) == 0) {
                mirror(entry.path(), to / entry.path().filename(), overrides, name + "/");
            } else {
                std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
            }
        }
    }
    TempDataDirectory m_dir;
};

TEST_F(StartupTest, AMissingLanguageFileIsNamedWithTheFoldersThatWereSearched) {
    const std::string version = "v" + Constants::VERSION;
    ShippedCopy shipped({{version + "/Langs/en_US.lng", std::nullopt}});
    platform::FileSystem::i().setAppDirectory(shipped.path());
    // Capturing begins before the run is built so that it takes in everything start-up writes, and
    // it ends before the checks, which compare the dialog's words with it.
    testing::internal::CaptureStderr();
    OffscreenRun run;
    ASSERT_TRUE(run.runUntil(onMap, 8)) << "the game goes on with its built-in texts";
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_EQ(m_dialog->told().size(), 1u) << errors;
    const std::string& told = m_dialog->told()[0].message;
    EXPECT_NE(told.find("content/" + version + "/Langs/en_US.lng is missing"), std::string::npos) << told;
    EXPECT_NE(told.find((m_cache.path() / "content").string()), std::string::npos) << told;
    EXPECT_NE(told.find((shipped.path() / Constants::CONTENT).string()), std::string::npos) << told;
    EXPECT_EQ(told.find("no location serves"), std::string::npos) << told;
    EXPECT_NE(errors.find(told), std::string::npos);
}

// A language file that gives no text (empty, or bytes that are no key=value lines) is told like a missing one.
class LanguageFileTest : public StartupTest {
protected:
    // Both kinds of unusable text must lead to the same message and still reach the map. The file
    // exists in each case, so this is not the path of the missing file.
    void expectToldAndBuiltInTexts(const std::string& text) {
        ShippedCopy shipped(ShippedCopy::Overrides{{"v" + Constants::VERSION + "/Langs/en_US.lng", text}});
        platform::FileSystem::i().setAppDirectory(shipped.path());
        OffscreenRun run;
        ASSERT_TRUE(run.runUntil(onMap, 8)) << "the game goes on with its built-in texts";
        ASSERT_EQ(m_dialog->told().size(), 1u);
        const std::string& told = m_dialog->told()[0].message;
        EXPECT_NE(told.find("The language file could not be read: it holds no key=value line"), std::string::npos) << told;
        EXPECT_NE(told.find("built-in English texts"), std::string::npos) << told;
    }
};

TEST_F(LanguageFileTest, AnEmptyOneIsTold) { expectToldAndBuiltInTexts(""); }

TEST_F(LanguageFileTest, AGarbledOneIsTold) {
    // The length is given because the bytes hold two zeros: without it the string would end at the
    // first of them, after 8 of its 33 bytes, and the lines behind would not be tested.
    expectToldAndBuiltInTexts(std::string("\x89PNG\r\n\x1a\n\0\0garbage\nno equals here\n", 33));
}

// The catalogue breaks off inside a tag, so it is found but cannot be parsed. Unlike the language
// file's fault, this one is told in the game's own popup, and start-up reaches the map state after
// that is closed.
TEST_F(StartupTest, ADamagedBookCatalogueIsNamedWithItsFaultInsteadOfAskingForAConnection) {
    const std::string version = "v" + Constants::VERSION;
    ShippedCopy shipped({{version + "/progress/newbooks.xml", "<newbooks><book key=\"Vellumar\""}});
    platform::FileSystem::i().setAppDirectory(shipped.path());
    testing::internal::CaptureStderr();
    OffscreenRun run;
    ASSERT_TRUE(run.runUntil([] { return MessagePopup::openCount() > 0; }, 8));
    testing::internal::GetCapturedStderr();
    const std::string text = MessagePopup::current()->text();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the fixed text.
    EXPECT_EQ(text.rfind(Loader::DAMAGED_FILE_TEXT, 0), 0u) << text;
    EXPECT_NE(text.find("progress/newbooks.xml: "), std::string::npos) << text;
    EXPECT_GT(text.size(), Loader::DAMAGED_FILE_TEXT.size() + (shipped.path() / "newbooks.xml: ").string().size())
        << "the fault follows the file: " << text;
    MessagePopup::current()->close();
    EXPECT_TRUE(run.runUntil([] { return Zarrow::i().displayState() == Zarrow::DISPLAYING_MAP; }, 3));
}

// Runs the game's executable with the arguments (and environment assignments put before it) and gives its exit
// status and what it wrote to stderr.
struct GameRun {
    int status = -1;
    std::string errors;
};
// The command goes through the shell, so callers must quote paths inside the arguments. The
// environment part may also hold options of env, such as -u to remove a variable, or be empty.
// Each run overwrites stderr.txt, so the errors are those of that run alone.
GameRun runGame(const std::string& environment, const std::string& arguments, const std::filesystem::path& scratch) {
    const auto exe = buildDirectory() / "app" / "zarrow";
    const auto errors = scratch / "stderr.txt";
    const std::string command = "env " + environment + " \"" + exe.string() + "\" " + arguments + " 2>\"" +
                                errors.string() + "\" >/dev/null";
    const int status = std::system(command.c_str());
    GameRun run;
    // The exit status has a meaning only if the process ended by itself. Otherwise -1 stays, which
    // no real status from 0 to 255 can equal.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto bytes = TempDataDirectory::read(errors);
    run.errors.assign(bytes.begin(), bytes.end());
    return run;
}

TEST_F(StartupTest, WithoutADisplayTheGameSaysSoAndFailsInsteadOfRunningUnseen) {
    const auto data = m_cache.path() / "d";
    const GameRun run = runGame("-u DISPLAY -u WAYLAND_DISPLAY", "--cache \"" + (m_cache.path() / "c").string() +
                                                                 "\" --data \"" + data.string() + "\"",
                            m_cache.path());
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_NE(run.errors.find("no display"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("--screenshot"), std::string::npos) << run.errors;
    // The data folder is made only once the stores are opened, so its absence shows that the game
    // gave up before that.
    EXPECT_FALSE(std::filesystem::exists(data)) << "nothing was started";
}

// Three starts share one data folder: the first leaves a good copy, the second finds the database
// damaged and restores it, the third must start without a word about damage. The screenshot option
// makes each run end by itself.
TEST_F(StartupTest, ADamagedDatabaseIsReplacedByTheCopyOfTheLastGoodStartAndThePlayerIsTold) {
    const auto data = m_cache.path() / "d";
    const std::string arguments = "--cache \"" + (m_cache.path() / "c").string() + "\" --data \"" + data.string() +
                                  "\" --screenshot \"" + (m_cache.path() / "shot.png").string() + "\"";
    GameRun run = runGame("", arguments, m_cache.path());
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(std::filesystem::exists(data / platform::LocalDatabase::GOOD_COPY_NAME)) << "kept after a good start";
    // Remembered to show that the restore touches the database alone and leaves the key file as it
    // was.
    const auto key = TempDataDirectory::read(data / platform::EncryptedLocalStore::KEY_FILE_NAME);

    TempDataDirectory::write(data / platform::LocalDatabase::FILE_NAME, std::vector<uint8_t>(4096, 0x5a));
    run = runGame("", arguments, m_cache.path());
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("was damaged"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("kept as " + (data / "zarrow.db.damaged-").string()), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("was restored"), std::string::npos) << run.errors;
    EXPECT_EQ(TempDataDirectory::read(data / platform::EncryptedLocalStore::KEY_FILE_NAME), key);

    run = runGame("", arguments, m_cache.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors.find("damaged"), std::string::npos) << "the restored database serves: " << run.errors;
}

// The wrapper gives back the inner function's result, or 1 after telling a failure in the dialog.
// The dialog's list is not emptied between the parts, so their messages stand at 0, 1 and 2.
TEST_F(StartupTest, StoresThatCannotServeStopTheStartAndThePlayerReadsWhyInTheDialog) {
    TempDataDirectory data;
    testing::internal::CaptureStderr();
    // A first opening in an empty folder must succeed silently. It also creates the key file whose
    // permissions are changed next.
    EXPECT_EQ(Main::runTellingFailures([&] {
                  Main::openStores(data.path());
                  return 0;
              }),
              0);
    EXPECT_TRUE(m_dialog->told().empty());
    // A key file that others may read is refused before the game starts.
    std::filesystem::permissions(data / platform::EncryptedLocalStore::KEY_FILE_NAME,
                                 std::filesystem::perms::others_read, std::filesystem::perm_options::add);
    EXPECT_EQ(Main::runTellingFailures([&] {
                  Main::openStores(data.path());
                  return 0;
              }),
              1);
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_EQ(m_dialog->told().size(), 1u);
    EXPECT_EQ(m_dialog->told()[0].kind, platform::NativeDialog::Notice::Error);
    const std::string& told = m_dialog->told()[0].message;
    EXPECT_NE(told.find("zarrow.key"), std::string::npos) << told;
    EXPECT_NE(told.find("open to other users"), std::string::npos) << told;
    EXPECT_NE(errors.find(told), std::string::npos) << "stderr has the same words: " << errors;

    // A damaged database is told as a warning, and the game goes on.
    TempDataDirectory damaged;
    // This folder never had a good start, so there is no copy to restore from and the message
    // announces a new game, unlike in the test before.
    TempDataDirectory::write(damaged / platform::LocalDatabase::FILE_NAME, std::vector<uint8_t>(100, 1));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Main::runTellingFailures([&] {
                  Main::openStores(damaged.path());
                  return 0;
              }),
              0);
    // The text is not needed, but the capture has to be ended: the test framework allows only one
    // at a time, and the next one starts below.
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(m_dialog->told().size(), 2u);
    EXPECT_EQ(m_dialog->told()[1].kind, platform::NativeDialog::Notice::Warning);
    EXPECT_NE(m_dialog->told()[1].message.find("A new game begins."), std::string::npos) << m_dialog->told()[1].message;

    // So is an account record that could not be used.
    testing::internal::CaptureStderr();
    // Called directly with a made-up record, without a run: the name given second must reach the
    // player as the place where the old record is kept.
    GameLogicServices().accountSetAside({"damaged", "zarrowDataSetAside.17"});
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(m_dialog->told().size(), 3u);
    EXPECT_NE(m_dialog->told()[2].message.find("kept as zarrowDataSetAside.17"), std::string::npos);
}

} // namespace
} // namespace zarrow::test
