/*
 * Carries start-up through a chain of asynchronous steps, each begun from the completion of the
 * one before, while m_step records how far it has got. load() comes first, since it stores the
 * stage and the completion that later steps use and installs the text loader for Properties. Most
 * callbacks hold a weak pointer to m_alive and return when it has expired, so an answer that
 * arrives after destruction touches nothing. Trouble with the language list or a language file
 * only produces a warning, and the chain goes on with a fallback.
 */
#include "GameInitializer.h"

#include "Constants.h"
#include "ContextRestoreHelper.h"
#include "Main.h"
#include "DynamicCache/PathResolver.h"
#include "ScreenTracer.h"
#include "Zarrow.h"
#include "ZarrowVisualHolder.h"
#include "display/DisplayHelper.h"
#include "foundation/Locale.h"
#include "foundation/Properties.h"
#include "loading/Loader.h"
#include "logic/LogicFacade.h"
#include "platform/device/FileSystem.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/NativeStage.h"
#include "platform/device/Settings.h"
#include "services/PushNotifications.h"
#include "services/TavuAnalytics.h"
#include "services/ZarrowAdsManager.h"
#include "services/ZarrowExternalGameServices.h"
#include "services/ZarrowTracker.h"
#include "services/ZarrowNativeMisc.h"
#include "ui/NewBooks/NewBooksDefinition.h"
#include "util/URLMonitor.h"

namespace zarrow {

namespace {

// With VERSION 1.65, "Langs/supported.txt" becomes "content/v1.65/Langs/supported.txt". This is a
// logical path, which PathResolver must still turn into a location.
std::string contentPath(const std::string& rest) { return "content/v" + Constants::VERSION + "/" + rest; }

// Why a content file did not load: where it was looked for when no source has it, else the loader's own words
// (which name the file and its fault).
std::string whyNotLoaded(const std::string& path, const std::string& location, const std::string& message) {
    if (location != PathResolver::ERROR_PATH) return message;
    const platform::FileSystem& files = platform::FileSystem::i();
    return path + " is missing: it is neither in the downloaded content (" +
           (files.cacheDirectory() / "content").string() + ") nor in the shipped content (" +
           (files.appDirectory() / Constants::CONTENT).string() + ")";
}

// Fetches one text through a loader queue of its own, so files and http(s) locations read alike.
void fetchText(const std::string& location, std::function<void(const std::string&)> onText,
               std::function<void(const std::string&)> onError) {
    auto queue = platform::LoaderQueue::make("textQueue");
    platform::LoaderItem::Options options;
    // The queue lives as long as its own item's callbacks need it.
    options.onComplete = [queue, onText](platform::LoaderItem& item) mutable {
        // The text is copied out before the dispose, because the item belongs to the queue that is
        // being torn down.
        std::string text = *item.content()->text;
        // The local pointer holds the queue until this callback returns, so disposing it cannot
        // free it halfway through.
        auto keep = std::move(queue);
        keep->dispose();
        onText(text);
    };
    options.onError = [queue, onError](platform::LoaderItem&, const std::string& message) mutable {
        auto keep = std::move(queue);
        keep->dispose();
        onError(message);
    };
    queue->append(platform::LoaderKind::Text, location, "text", std::move(options));
    queue->start();
}

} // namespace

// The facade may be null here: analytics then gets an empty user id, and onBookCatalogue later
// goes on with an empty list of completed books.
GameInitializer::GameInitializer(std::string localeCode, std::shared_ptr<LogicFacade> facade)
    : m_localeCode(std::move(localeCode)), m_facade(std::move(facade)) {
    if constexpr (Constants::IS_MOBILE) {
        const platform::Settings& settings = platform::Settings::i();
        TavuAnalytics::USE_MD5_HASH = true;
        TavuAnalytics::i().init(settings.get(TavuAnalytics::ENDPOINT_SETTING),
                                settings.get(TavuAnalytics::ENVIRONMENT_KEY_SETTING),
                                settings.get(TavuAnalytics::HASH_SECRET_SETTING),
                                m_facade ? m_facade->getUserID() : std::string());
        PushNotifications::instance().init();
    }
    if (ZarrowAdsManager* ads = Zarrow::i().adsManager()) ads->init();
}

GameInitializer::~GameInitializer() {
    // This queue is set only while the book catalogue is loading, since onBookCatalogue moves it
    // out of the member.
    if (m_booksQueue) m_booksQueue->dispose();
    if (m_engine) m_engine->dispose();
}

void GameInitializer::onApplicationCreated() {
    ZarrowExternalGameServices::instance().init();
    ZarrowNativeMisc::instance().init();
}

// For the list "en_US,de_DE,pt_BR", the code "pt_PT" has no equal entry but shares "pt" with the
// third, so the result is pt_BR; "ja_JP" matches nothing and gives en_US. Spaces are not trimmed,
// so an entry written " de_DE" matches neither "de_DE" nor the prefix "de".
std::string GameInitializer::chooseLocale(const std::string& supportedText, const std::string& deviceCode) {
    std::vector<std::string> entries;
    size_t start = 0;
    // An entry is stored before the test for the end, so an empty text yields one empty entry and
    // a trailing comma yields an empty last one.
    while (true) {
        const size_t comma = supportedText.find(',', start);
        entries.push_back(supportedText.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Equality is tried over the whole list before any prefix, so an exact entry wins even when
    // another one of the same language stands earlier.
    for (const auto& e : entries) {
        if (e == deviceCode) return e;
    }
    const std::string prefix = deviceCode.substr(0, 2);
    for (const auto& e : entries) {
        if (e.substr(0, 2) == prefix) return e;
    }
    return FALLBACK_LOCALE;
}

void GameInitializer::load(platform::NativeStage& stage, int32_t, std::function<void()> completion) {
    m_stage = &stage;
    m_completion = std::move(completion);
    ScreenTracer::init(stage);
    // Adapts fetchText to what Properties expects: the plain error message is wrapped in an
    // IO_ERROR event that carries it along.
    Properties::setLoader([](const std::string& location, std::function<void(const std::string&)> onText,
                             Properties::OnError onError) {
        fetchText(location, std::move(onText), [onError](const std::string& message) {
            platform::Event failure(Properties::IO_ERROR, false, false, message);
            if (onError) onError(failure);
        });
    });
    // Set before the monitor starts, so that a sample reported at once cannot have its later step
    // overwritten by this one.
    m_step = Step::WaitingForSample;
    std::weak_ptr<int> alive = m_alive;
    URLMonitor::i().start(
        [this, alive] {
            if (!alive.expired()) onFirstSample();
        },
        stage);
}

void GameInitializer::startEngine(std::function<void(std::shared_ptr<platform::Container>)> onRoot) {
    DisplayHelper helper(m_stage);
    helper.makeViewPort();
    const platform::Rectangle viewPort = helper.viewPort();
    const double stageWidth = helper.stageWidth();
    const double stageHeight = helper.stageHeight();
    if (m_engine) m_engine->dispose();
    // The old engine is released before the new one is built. Assigning over the pointer alone
    // would construct the new engine on the stage while the old one still existed.
    m_engine.reset();
    m_engine = std::make_unique<platform::DisplayEngine>(
        *m_stage, [] { return std::make_shared<ZarrowVisualHolder>(); }, viewPort);
    m_engine->stage()->setStageWidth(stageWidth);
    m_engine->stage()->setStageHeight(stageHeight);
    platform::DisplayEngine* engine = m_engine.get();
    // The listener is added before start(), so the creation of the root cannot be missed. A root
    // that is not a Container reaches onRoot as null because of the dynamic cast.
    m_engine->addEventListener(platform::DisplayEngine::ROOT_CREATED,
                               platform::EventListener([engine, onRoot](platform::Event&) {
                                   auto root = std::dynamic_pointer_cast<platform::Container>(engine->root());
                                   if (onRoot) onRoot(root);
                               }));
    m_engine->start();
}

void GameInitializer::onFirstSample() {
    // The helper gets the stage and the engine starter before the first engine runs, and an engine
    // it starts goes through the same startEngine as the first.
    ContextRestoreHelper& restore = ContextRestoreHelper::contextRestoreHelper();
    restore.setStage(m_stage);
    restore.setEngineStarter([this](std::function<void(std::shared_ptr<platform::Container>)> onRoot) {
        startEngine(std::move(onRoot));
    });
    m_stage->setColor(0x000000);
    // Set before startEngine, whose callback moves the step on to FacadeInitialising.
    m_step = Step::EngineStarting;
    startEngine([this](std::shared_ptr<platform::Container> root) {
        Zarrow& z = Zarrow::i();
        z.setNativeStage(m_stage);
        m_step = Step::FacadeInitialising;
        std::weak_ptr<int> alive = m_alive;
        z.init(root, m_facade, [this, alive] {
            if (!alive.expired()) onFacadeReady();
        });
    });
}

void GameInitializer::onFacadeReady() {
    ZarrowTracker::instance().init();
    ZarrowTracker::instance().onGameStarted();
    loadLanguageList();
}

void GameInitializer::loadLanguageList() {
    m_step = Step::LanguageList;
    std::weak_ptr<int> alive = m_alive;
    // Copied because m_localeCode changes meaning here: until now it holds the device's code, and
    // from the callback on the chosen locale.
    const std::string deviceCode = m_localeCode;
    const std::string path = contentPath("Langs/supported.txt");
    // The location is kept beside the path for the error callback, where whyNotLoaded compares it
    // with ERROR_PATH to tell a missing file from one that failed to load.
    const std::string location = PathResolver::i().getPath(path);
    fetchText(
        location,
        [this, alive, deviceCode](const std::string& text) {
            if (alive.expired()) return;
            m_localeCode = chooseLocale(text, deviceCode);
            loadLanguageFile();
        },
        [this, alive, path, location](const std::string& message) {
            if (alive.expired()) return;
            // Without the list the game still starts, in English.
            Main::tellPlayer(platform::NativeDialog::Notice::Warning,
                             "The list of languages could not be read: " + whyNotLoaded(path, location, message) +
                                 ". The game goes on in English.");
            m_localeCode = FALLBACK_LOCALE;
            loadLanguageFile();
        });
}

void GameInitializer::loadLanguageFile() {
    m_step = Step::LanguageFile;
    std::weak_ptr<int> alive = m_alive;
    // The attempt keeps its own copy of the locale, so its failure is judged by the file it asked
    // for.
    const std::string locale = m_localeCode;
    const std::string path = contentPath("Langs/" + locale + ".lng");
    const std::string location = PathResolver::i().getPath(path);
    // An unreadable file falls back to English, and English to the built-in defaults.
    auto failed = [this, alive, locale, path, location](const std::string& why) {
        if (alive.expired()) return;
        Main::tellPlayer(platform::NativeDialog::Notice::Warning,
                         "The language file could not be read: " + whyNotLoaded(path, location, why) +
                             (locale != FALLBACK_LOCALE ? ". The game goes on in English."
                                                        : ". The game goes on with its built-in English texts."));
        // This calls loadLanguageFile again at most once. If pt_BR fails, en_US is tried; if that
        // fails too, the locale already equals the fallback and start-up moves on to the
        // catalogue.
        if (locale != FALLBACK_LOCALE) {
            m_localeCode = FALLBACK_LOCALE;
            loadLanguageFile();
            return;
        }
        loadBookCatalogue();
    };
    Locale::load(
        locale, location,
        [this, alive, failed] {
            if (alive.expired()) return;
            // A file that gives no text at all (empty, or not key=value lines) is as good as none.
            if (Locale::i().texts() == 0) return failed("it holds no key=value line");
            loadBookCatalogue();
        },
        [failed](const platform::Event& failure) {
            // The pointer form of any_cast gives null instead of throwing when the event holds no
            // string, and the event's type then serves as the reason.
            const auto* message = std::any_cast<std::string>(&failure.data());
            failed(message ? *message : failure.type());
        });
}

void GameInitializer::loadBookCatalogue() {
    m_step = Step::BookCatalogue;
    m_booksLoader = std::make_shared<Loader>();
    // Kept in a member so that the destructor can dispose it if start-up ends during the load.
    m_booksQueue = platform::LoaderQueue::make("booksQueue");
    NewBooksDefinition::QueueXML(*m_booksQueue);
    std::weak_ptr<int> alive = m_alive;
    m_booksLoader->loadWithoutLoadingScreen(m_booksQueue, [this, alive] {
        if (!alive.expired()) onBookCatalogue();
    });
}

void GameInitializer::onBookCatalogue() {
    // The catalogue is read before the queue is unloaded below, while the loaded content is still
    // held.
    NewBooksDefinition::getNewBooksFromXML();
    // Dropped after the frame's events: this runs from inside the queue's own completion.
    if (auto queue = std::move(m_booksQueue)) {
        queue->unload();
        queue->dispose();
    }
    m_step = Step::Sound;
    std::weak_ptr<int> alive = m_alive;
    Zarrow::i().load([this, alive] {
        if (alive.expired()) return;
        m_step = Step::CompletedBooks;
        // Shared by both branches below, so start-up without a facade ends in the same way, with
        // the logo and the completion. It checks m_alive again because the facade may answer after
        // this object is gone.
        auto onBooks = [this, alive](const std::vector<std::string>& books) {
            if (alive.expired()) return;
            m_step = Step::LogoShown;
            Zarrow::i().displayLogo(books);
            // The completion is called through a local copy, which stays valid even if the call
            // destroys this object and m_completion with it.
            if (auto done = m_completion) done();
        };
        if (m_facade) {
            m_facade->getBooksCompleted(onBooks);
        } else {
            onBooks({});
        }
    });
}

} // namespace zarrow
