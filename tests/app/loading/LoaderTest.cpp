/*
 * Drives the loader and level start-up frame by frame: a test fills a queue, hands it to a loader
 * and then polls the queues itself, so nothing moves between polls. Plain queues read files
 * written under a temporary app directory, while level files go through a scripted HTTP client
 * that answers or fails each transfer. Failures surface as a message popup, and closing it leads
 * to the map. The level tests need the facade, progress and path resolver in place before the
 * transfers are scripted and the level is played.
 */
#include "support/ZarrowTestAccess.h"
#include "support/AppFixture.h"

#include "Constants.h"
#include "LevelLoader.h"
#include "ZarrowLevel.h"
#include "loading/Loader.h"
#include "loading/LoadingScreen.h"
#include "loading/QueueAssetsLoader.h"
#include "logic/LogicFacade.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/PngCodec.h"
#include "platform/object/ObjectValue.h"
#include "progress/Progress.h"
#include "platform/core/Clock.h"
#include "ui/MessagePopup.h"

namespace zarrow::test {
namespace {

// A facade whose connection the test sets.
class ScriptedFacade : public LogicFacade {
public:
    bool online = false;
    int32_t livesGivenBack = 0;
    bool connected() const override { return online; }
    // Answers within the call, so the count and the callback's effects are complete when it
    // returns. The count is what shows a life given back twice.
    void giveBackLife(Callback callback) override {
        ++livesGivenBack;
        if (callback) callback();
    }
    void init(Callback onReady, ErrorHandler) override { onReady(); }
    void update() override {}
};

// A level that only takes its file; `onInit` decides whether its own loading completes.
struct StubLevel : ZarrowLevel {
    using Init = std::function<void(const std::vector<uint8_t>&, Loader&, std::function<void()>)>;
    LevelVO vo;
    Init onInit;
    // The base is initialised before the members, so it reads v before the move into vo leaves v
    // unspecified.
    StubLevel(LevelVO v, Init init) : ZarrowLevel(v, Bare{}), vo(std::move(v)), onInit(std::move(init)) {}
    const LevelVO& levelData() const override { return vo; }
    bool alive() const override { return false; }
    void update(double) override {}
    // Hands over done without calling it. A level whose onInit never runs done stays unfinished,
    // which is how a test lets one of the level's own files fail.
    void init(const std::vector<uint8_t>& file, Loader& loader, std::function<void()> done) override {
        onInit(file, loader, std::move(done));
    }
    void dispose() override {}
};

class LoaderTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // An app directory of our own: the built-in pictures plus the files each test writes.
        std::filesystem::copy(buildDirectory() / "embedded", m_app.path() / "embedded");
        // Set before the engine starts, so that relative paths, from start-up on, lead to the
        // copied pictures and the files a test writes.
        platform::FileSystem::i().setAppDirectory(m_app.path());
        AssetsLoader::install(std::make_unique<QueueAssetsLoader>());
        m_root = startEngine();
        Zarrow::i().initViewHolders(m_root);
    }
    void write(const std::string& rel, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories((m_app.path() / rel).parent_path());
        TempDataDirectory::write(m_app.path() / rel, bytes);
    }
    static std::string atlasDir() { return "content/v" + Constants::VERSION + "/atlas/android_16_9/"; }
    // Writes the pack alone. The length of its atlases array tells the loader how many images to
    // ask for, so images = 3 calls for _0, _1 and _2, which a test must write itself with
    // writeImage.
    void writePack(const std::string& file, int32_t images) {
        platform::ObjectValue pack = {{"pos", platform::ObjectValue::object()},
                                      {"atlases", platform::ObjectValue::array()}};
        for (int32_t i = 0; i < images; ++i) pack["atlases"].push_back("<TextureAtlas/>");
        write(atlasDir() + file, platform::encodeObject(pack));
    }
    void writeImage(const std::string& file) {
        platform::Bitmap b(1, 1);
        write(atlasDir() + file, platform::PngCodec::encode(b));
    }
    // One call of pollAll stands for one frame. Queues make progress here only when polled, so n
    // bounds how far a load can get.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) platform::LoaderQueue::pollAll();
    }
    // OK on the newest popup, then the frames of its fade-out.
    static void closePopup() {
        // This reference keeps the popup alive through its fade-out, so isDisposed can still be
        // asked once it is no longer the current one.
        auto popup = MessagePopup::current();
        if (!popup) return;
        // Starts from the present timer value, so time does not jump when the manual clock takes
        // over.
        platform::ScopedManualClock clock(platform::Clock::i().timerMs());
        popup->close();
        // At most 40 steps of 40 ms, 1600 ms in all. The bound ends the loop even if the popup is
        // never disposed.
        for (int i = 0; i < 40 && !popup->isDisposed(); ++i) {
            clock->advance(40);
            Time::i().update();
        }
    }

    // Level files over HTTP: a facade whose connection the test sets and a book of one level, "l0.bin", served from
    // a server address, so that each transfer can be failed or answered.
    std::shared_ptr<ScriptedFacade> serveLevelOverHttp() {
        auto facade = std::make_shared<ScriptedFacade>();
        Zarrow::i().init(m_root, facade, nullptr);
        m_progress = std::make_shared<Progress>();
        m_progress->read("<progress><levels><level index=\"0\" file=\"content/v1.65/levels/l0.bin\"/></levels></progress>",
                         "progress.xml");
        // Puts a server address before the relative path of the book, which sends the level file
        // through the HTTP client instead of the app directory.
        struct Resolver : PathResolver {
            std::string getPath(const std::string& path) override { return "http://127.0.0.1:9/" + path; }
        };
        PathResolver::install(std::make_unique<Resolver>());
        return facade;
    }
    // Every transfer fails on the network while `fails` says so, else brings the bytes {7, 8}.
    void answerTransfers(std::function<bool()> fails) {
        // The predicate runs exactly once for each transfer, so a test may count attempts inside
        // it.
        m_http->setAutoAnswer([fails = std::move(fails)](const platform::HttpRequest&)
                                  -> std::optional<platform::ScriptedHttpClient::Outcome> {
            if (fails()) return platform::HttpError{platform::HttpError::Kind::Network, "down", 0};
            platform::HttpResponse r;
            r.status = 200;
            r.body = {7, 8};
            return r;
        });
    }
    // Plays the book's level 0 with a stub level whose own loading `onInit` runs.
    void playStubLevel(StubLevel::Init onInit, std::function<void()> displayed = nullptr) {
        // The factory stays installed after the call and gives each level it makes its own copy of
        // onInit, so a level can be made after playStubLevel has returned.
        ZarrowLevel::setFactory([onInit = std::move(onInit)](const LevelVO& level) {
            return std::make_shared<StubLevel>(level, onInit);
        });
        // The map reached after a failure reads the book's progress again; each play starts from this one.
        ZarrowTestAccess::setPlayerProgress(Zarrow::i(), m_progress);
        Zarrow::i().playLevel(0, std::move(displayed));
    }
    // Both steps are needed in each frame: the client's poll delivers the answers of the
    // transfers, and the queue poll lets the loaders act on them.
    void runTransfers(int frames) {
        for (int i = 0; i < frames; ++i) {
            m_http->poll();
            platform::LoaderQueue::pollAll();
        }
    }
    void TearDown() override {
        // The factory holds a test's lambda, which refers to locals of the test body that are gone
        // by now. It has to be dropped before another test can create a level.
        ZarrowLevel::setFactory(nullptr);
        AppFixture::TearDown();
    }

    TempDataDirectory m_app;
    std::shared_ptr<platform::Container> m_root;
    std::shared_ptr<Progress> m_progress;
};

// Follows a pack of three images through one queue. The test appends only the pack; the three
// image items come from the loader, named after the item with Img and the index.
TEST_F(LoaderTest, ALayoutPackRegistersItsDescriptorAndCompletesAfterItsImages) {
    writePack("ZRWmap.swfpck", 3);
    for (int i = 0; i < 3; ++i) writeImage("ZRWmap_" + std::to_string(i) + ".png");
    auto queue = platform::LoaderQueue::make("q");
    queue->append(platform::LoaderKind::Bytes, atlasDir() + "ZRWmap.swfpck", "ZRWmap");
    std::vector<std::string> order;
    bool registeredFirst = false;
    queue->addEventListener(platform::LoaderQueue::CHILD_COMPLETE, platform::EventListener([&](platform::Event& e) {
        const auto& item = static_cast<platform::LoaderQueueEvent&>(e).item();
        // Checked when the first image completes, not at the end, because a descriptor registered
        // only after the images would otherwise pass too.
        if (item == "ZRWmapImg0") registeredFirst = Assets::descriptorIsRegister("ZRWmap");
        order.push_back(item);
    }));
    bool done = false;
    Loader loader;
    loader.load(queue, [&] {
        done = true;
        order.push_back("done");
    });
    frames(5);
    ASSERT_TRUE(done);
    EXPECT_TRUE(registeredFirst);
    EXPECT_EQ(order, (std::vector<std::string>{"ZRWmap", "ZRWmapImg0", "ZRWmapImg1", "ZRWmapImg2", "done"}));
    EXPECT_NE(Assets::getLoaderContent("ZRWmapImg2")->image, nullptr);
    EXPECT_EQ(loader.loadingScreen(), nullptr) << "auto-hide";
    EXPECT_FALSE(Zarrow::i().isLoadingScreen());
}

TEST_F(LoaderTest, PackImagesFollowTheItemNameAndPlainLoadsTakeNoPackStep) {
    writePack("ZRWmap.swfpck", 1);
    auto queue = platform::LoaderQueue::make("q");
    // The item is called other although its file is ZRWmap.swfpck, so the image address shows
    // which of the two names the loader builds on.
    queue->append(platform::LoaderKind::Bytes, atlasDir() + "ZRWmap.swfpck", "other");
    std::string imageUrl;
    Loader loader;
    loader.load(queue, [] {}, false);
    queue->addEventListener(platform::LoaderQueue::CHILD_COMPLETE, platform::EventListener([&](platform::Event&) {
        // The image item does not exist until the loader has added it, and the lookup then gives
        // null, so the address is read only when it is there.
        if (auto* image = queue->getItem("otherImg0")) imageUrl = image->url();
    }));
    frames(1);
    EXPECT_NE(imageUrl.find("/other_0.png"), std::string::npos) << imageUrl;
    // No other_0.png was written, so loading that image can fail and open a message. It is closed
    // here to keep it out of the second half of the test.
    closePopup();

    auto plain = platform::LoaderQueue::make("plain");
    // The same pack bytes again, now without the pack step: they stay plain bytes, no descriptor
    // is registered, and the queue keeps its single item.
    plain->append(platform::LoaderKind::Bytes, atlasDir() + "ZRWmap.swfpck", "plainPack");
    bool done = false;
    Loader quiet;
    quiet.loadWithoutLoadingScreen(plain, [&] { done = true; });
    frames(2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(Assets::descriptorIsRegister("plainPack"));
    EXPECT_EQ(plain->items().size(), 1u);
    EXPECT_EQ(quiet.loadingScreen(), nullptr);
}

// Two files are missing, yet one message must cover both. The completion callback must not run,
// since a caller would go on without its files.
TEST_F(LoaderTest, AnyItemErrorShowsOneMessageWhoseClosingShowsTheMap) {
    auto queue = platform::LoaderQueue::make("q");
    queue->append(platform::LoaderKind::Bytes, "content/missing/a.bin", "a");
    queue->append(platform::LoaderKind::Bytes, "content/missing/b.bin", "b");
    bool completed = false;
    auto loader = std::make_shared<Loader>();
    loader->load(queue, [&] { completed = true; });
    frames(3);
    EXPECT_FALSE(completed);
    ASSERT_EQ(MessagePopup::openCount(), 1);
    EXPECT_EQ(MessagePopup::current()->text(), Loader::CONNECTION_ERROR_TEXT);
    EXPECT_TRUE(queue->disposed());
    EXPECT_TRUE(Zarrow::i().isLoadingScreen()) << "the screen stays under the message";
    closePopup();
    EXPECT_EQ(MessagePopup::openCount(), 0);
    EXPECT_EQ(loader->loadingScreen(), nullptr);
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_MAP);
}

// Level files come over HTTP here, so each attempt can be failed or answered.
TEST_F(LoaderTest, LevelFilesAreRetriedOnlyWhileConnectedThenLeadToTheMap) {
    auto facade = serveLevelOverHttp();
    // Offline, a single failure ends the load. Online, there are up to three retries: with 2
    // failures the third attempt succeeds, and with 10 failures the fourth attempt is the last
    // before the message.
    struct Case {
        bool online;
        int32_t failures;
        int32_t attempts;
        bool popup;
    };
    for (const Case& c : {Case{false, 1, 1, true}, Case{true, 2, 3, false}, Case{true, 10, 4, true}}) {
        int32_t attempts = 0;
        // Counts the transfer and decides it in one step. With failures = 2, the values 0 and 1
        // fail and 2 succeeds, leaving attempts at 3.
        answerTransfers([&] { return attempts++ < c.failures; });
        std::vector<uint8_t> fed;
        facade->online = c.online;
        bool displayed = false;
        playStubLevel(
            [&](const std::vector<uint8_t>& file, Loader&, std::function<void()> done) {
                fed = file;
                if (done) done();
            },
            [&] { displayed = true; });
        EXPECT_FALSE(Zarrow::i().levelFinished());
        // Twelve frames leave room beyond the four attempts of the longest case, so an unwanted
        // fifth attempt would show up in the count.
        runTransfers(12);
        EXPECT_EQ(attempts, c.attempts) << c.online << " " << c.failures;
        EXPECT_EQ(displayed, !c.popup);
        EXPECT_EQ(MessagePopup::openCount(), c.popup ? 1 : 0);
        if (!c.popup) {
            EXPECT_EQ(fed, (std::vector<uint8_t>{7, 8}));
        }
        if (c.popup) {
            closePopup();
            EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_MAP);
        }
        // Ends this play before the next case, whose lambdas refer to fresh locals of the loop
        // body.
        Zarrow::i().dispose();
    }
}

// The life must come back exactly once if the level never appears, and not at all once it was
// shown. The level file and the level's own files fail at different stages, so both are tried.
TEST_F(LoaderTest, ALevelThatNeverShowsGivesItsLifeBackOnceWhicheverFileFailed) {
    auto facade = serveLevelOverHttp();
    enum class Outcome { LevelFileFails, OtherFileFails, Shown };
    struct Case {
        const char* what;
        Outcome outcome;
        int32_t givenBack;
    };
    for (const Case& c : {Case{"the level file fails", Outcome::LevelFileFails, 1},
                          Case{"a file of the level's own fails", Outcome::OtherFileFails, 1},
                          Case{"the level is shown, then left", Outcome::Shown, 0}}) {
        answerTransfers([&] { return c.outcome == Outcome::LevelFileFails; });
        facade->livesGivenBack = 0;
        playStubLevel(
            [&](const std::vector<uint8_t>&, Loader& loader, std::function<void()> done) {
                // Fails from inside the level's init, after its file has arrived. Because done is
                // not called, the level never counts as shown.
                if (c.outcome == Outcome::OtherFileFails) loader.cancelLoad("a picture of the level is missing");
                else if (done) done();
            });
        runTransfers(6);
        EXPECT_EQ(MessagePopup::openCount(), c.outcome == Outcome::Shown ? 0 : 1) << c.what;
        closePopup();
        Zarrow::i().dispose();
        // Read after both the message has closed and the game was disposed, so a second return of
        // the life from either step would make the count 2.
        EXPECT_EQ(facade->livesGivenBack, c.givenBack) << c.what;
    }
}

} // namespace
} // namespace zarrow::test
