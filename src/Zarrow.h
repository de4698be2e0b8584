#pragma once

#include "platform/core/EventListener.h"
#include "progress/LevelVO.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zarrow::platform {
class Container;
class NativeStage;
} // namespace zarrow::platform

namespace zarrow {

class AchivementsVO;

class BooksUIFacade;
class Jukebox;
class ActionsDetails;
class LastLevelManager;
class MailManager;
class ZarrowAdsManager;
class LevelLoader;
class LevelVO;
class Loader;
class LogicFacade;
class Progress;
class RotationManager;
class UIFacade;
class UILogo;
class ZarrowLevel;

// The game's hub: the display mode, the root and its layer holders, the logic facade, the current book, the running
// level and the values that screens share. One mode is shown at a time; every change into the map, the book
// selection or a level tears everything down first.
class Zarrow {
public:
    enum class DisplayState : int32_t { None = -1, Map = 0, Book = 1, Level = 2, NewBooks = 3, Logo = 4 };
    static constexpr DisplayState DISPLAYING_NONE = DisplayState::None;
    static constexpr DisplayState DISPLAYING_MAP = DisplayState::Map;
    static constexpr DisplayState DISPLAYING_BOOK = DisplayState::Book;
    static constexpr DisplayState DISPLAYING_LEVEL = DisplayState::Level;
    static constexpr DisplayState DISPLAYING_NEWBOOKS = DisplayState::NewBooks;
    static constexpr DisplayState DISPLAYING_LOGO = DisplayState::Logo;

    static inline const std::string BOOK_VELLUMAR = "Vellumar";
    static inline const std::string BOOK_PAVINA = "Pavina";
    static inline const std::string INITIAL_BOOK = "Vellumar";
    static inline const std::string DESCRIPTOR = "descriptor.xml";
    static const std::vector<std::string>& BOOKS_AVAILABLE();

    // "android.subplatform" is the only key in use.
    static std::unordered_map<std::string, std::string>& platformVariables();

    static Zarrow& i();

    ~Zarrow();
    Zarrow(const Zarrow&) = delete;
    Zarrow& operator=(const Zarrow&) = delete;

    // ---- start-up and display modes ----
    void init(std::shared_ptr<platform::Container> root, std::shared_ptr<LogicFacade> facade,
              std::function<void()> onReady);
    void initViewHolders(std::shared_ptr<platform::Container> root);
    void load(std::function<void()> onDone);

    void displayMap(bool fromLogo = false, std::optional<std::string> book = std::nullopt,
                    int32_t bookInitialLevel = -1);
    void redisplayMap();
    void displayNewBooks(bool fromLogo = false, bool showButtons = true);
    void displayLogo(const std::vector<std::string>& completedBooks);
    void displayBook();
    void playLevel(int32_t levelIndex, std::function<void()> onDisplayed = nullptr);
    void replayLevel();
    // The full teardown; harmless to repeat.
    void dispose();

    // ---- the main loop ----
    void update();
    void loadPlayerProgress(std::function<void()> onDone);
    // Reloads the current book's progress file; exactly one of the two runs.
    void resetProgressFile(std::function<void()> onDone, std::function<void()> onError = nullptr);
    // The level of absolute number n across the books in play order, or null.
    std::optional<LevelVO> getAbsoluteLevel(int32_t n) const;
    void onError(const std::string& error = {}) {}
    bool isKindeVersion() const;

    // ---- display state ----
    DisplayState displayState() const { return m_displayState; }
    DisplayState lastDisplayState() const { return m_lastDisplayState; }
    void setDisplayState(DisplayState state) {
        m_lastDisplayState = m_displayState;
        m_displayState = state;
    }

    const std::shared_ptr<platform::Container>& holder() const { return m_root; }
    const std::shared_ptr<platform::Container>& gameHolder() const { return m_gameHolder; }
    const std::shared_ptr<platform::Container>& uiHolder() const { return m_uiHolder; }
    const std::shared_ptr<platform::Container>& loadingHolder() const { return m_loadingHolder; }
    UIFacade* uiFacade() const { return m_uiFacade.get(); }
    BooksUIFacade* booksUIFacade() const { return m_booksUIFacade.get(); }
    UILogo* logo() const { return m_logo.get(); }
    ZarrowLevel* zarrowLevel() const { return m_zarrowLevel.get(); }
    void setZarrowLevel(std::shared_ptr<ZarrowLevel> level) { m_zarrowLevel = std::move(level); }
    LevelLoader* levelLoader() const { return m_levelLoader.get(); }
    // The loader of the mode being shown (its loading screen), or null.
    Loader* loader() const { return m_loader.get(); }
    Jukebox* jukebox() const { return m_jukebox.get(); }
    // An advertising service, when one is set (none on the desktop).
    ZarrowAdsManager* adsManager() const { return m_adsManager.get(); }
    // Set at most once: a second manager is refused with "Ads Manager already set".
    void setAdsManager(std::shared_ptr<ZarrowAdsManager> ads);
    // Made on first read.
    MailManager& mailManager();
    LastLevelManager& lastLevelManager();
    ActionsDetails& actionsDetails() const { return *m_actionsDetails; }
    RotationManager* rotationManager() const { return m_rotationManager.get(); }
    LogicFacade* playerIO() const { return m_playerIO.get(); }
    const std::shared_ptr<LogicFacade>& playerIOShared() const { return m_playerIO; }
    bool testerApp() const { return m_testerApp; }
    void setTesterApp(bool on) { m_testerApp = on; }
    bool isLoadingScreen() const { return m_isLoadingScreen; }
    void setIsLoadingScreen(bool on) { m_isLoadingScreen = on; }
    // The surface whose frame event runs update(); set by start-up before init.
    platform::NativeStage* nativeStage() const { return m_native; }
    void setNativeStage(platform::NativeStage* native);

    // ---- game values ----
    const std::string& book() const { return m_book; }
    int32_t bookInitialLevel() const { return static_cast<int32_t>(m_bookInitialLevel); }
    Progress* playerProgress() const { return m_playerProgress.get(); }
    int32_t currentLevel() const { return m_currentLevel; }
    void setCurrentLevel(int32_t v) { m_currentLevel = v; }
    bool displayBooks() const { return m_displayBooks; }
    void setDisplayBooks(bool v) { m_displayBooks = v; }
    const std::string& countryResidence() const { return m_countryResidence; }
    void setCountryResidence(std::string v) { m_countryResidence = std::move(v); }
    int32_t levelsAvailable() const { return m_levelsAvailable; }
    void setLevelsAvailable(int32_t v) { m_levelsAvailable = v; }
    // Unset values (not a number) read as 0 and count nothing.
    int32_t timeAvailableOffer() const { return asInt(m_timeAvailableOffer); }
    void setTimeAvailableOffer(int32_t v) { m_timeAvailableOffer = v; }
    const std::optional<std::string>& iconAvailableOffer() const { return m_iconAvailableOffer; }
    void setIconAvailableOffer(std::optional<std::string> v) { m_iconAvailableOffer = std::move(v); }
    int32_t numberChallenge() const { return m_numberChallenge; }
    void setNumberChallenge(int32_t v) { m_numberChallenge = v; }
    int32_t levelChallenge() const { return m_levelChallenge; }
    void setLevelChallenge(int32_t v) { m_levelChallenge = v; }
    int32_t timeChallenge() const { return asInt(m_timeChallenge); }
    void setTimeChallenge(int32_t v) { m_timeChallenge = v; }
    bool playingChallenge() const { return m_playingChallenge; }
    void setPlayingChallenge(bool v) { m_playingChallenge = v; }
    const std::optional<std::string>& iconChallenge() const { return m_iconChallenge; }
    void setIconChallenge(std::optional<std::string> v) { m_iconChallenge = std::move(v); }
    bool displayWinnerChallenge() const { return m_displayWinnerChallenge; }
    void setDisplayWinnerChallenge(bool v) { m_displayWinnerChallenge = v; }
    int32_t totalKeys() const { return m_totalKeys; }
    void setTotalKeys(int32_t v) { m_totalKeys = v; }
    int32_t totalLifes() const { return m_totalLifes; }
    void setTotalLifes(int32_t v) { m_totalLifes = v; }
    // The player's achievements of the book as the map read them, with the queue of those newly reached.
    const std::shared_ptr<AchivementsVO>& achivementsVO() const { return m_achivementsVO; }
    void setAchivementsVO(std::shared_ptr<AchivementsVO> vo) { m_achivementsVO = std::move(vo); }
    bool levelFinished() const { return m_levelFinished; }
    void setLevelFinished(bool v) { m_levelFinished = v; }

private:
    Zarrow();
    static int32_t asInt(double v) { return std::isnan(v) ? 0 : static_cast<int32_t>(v); }
    // A new Loader with its screen shown; the branding only right after the logo.
    void showLoadingScreen(bool fromLogo);
    void onProgressLoaded();
    void registerUpdate();
    void countDown(double& value, double& accumulator, double step, const std::string& type);
    // Tells the frame loop how soon this loop needs to run again.
    void requestNextFrame() const;

    // Test hooks, reached through tests/support/ZarrowTestAccess.h only.
    friend class ZarrowTestAccess;
    // A fresh singleton (the old one is dropped without teardown); the reset registry calls it.
    static void resetForTests();
    // The book changes only through displayMap; tests set it directly.
    void setBookForTests(const std::string& book) { m_book = book; }
    void setBookInitialLevelForTests(int32_t v) { m_bookInitialLevel = v; }
    // Puts a progress in place without loading files.
    void setPlayerProgressForTests(std::shared_ptr<Progress> progress) { m_playerProgress = std::move(progress); }
    static const bool s_resetRegistered;

    DisplayState m_displayState = DISPLAYING_NONE;
    DisplayState m_lastDisplayState = DISPLAYING_NONE;
    std::shared_ptr<LogicFacade> m_playerIO;
    std::string m_book = INITIAL_BOOK;
    double m_bookInitialLevel = 0;
    std::shared_ptr<platform::Container> m_root;
    bool m_isLoadingScreen = false;
    std::shared_ptr<UILogo> m_logo;
    std::shared_ptr<UIFacade> m_uiFacade;
    std::shared_ptr<BooksUIFacade> m_booksUIFacade;
    std::shared_ptr<ZarrowLevel> m_zarrowLevel;
    std::unique_ptr<Jukebox> m_jukebox;
    std::shared_ptr<ZarrowAdsManager> m_adsManager;
    std::unique_ptr<MailManager> m_mailManager;
    std::unique_ptr<LastLevelManager> m_lastLevelManager;
    std::unique_ptr<ActionsDetails> m_actionsDetails;
    std::shared_ptr<platform::Container> m_loadingHolder;
    std::shared_ptr<platform::Container> m_uiHolder;
    std::shared_ptr<platform::Container> m_gameHolder;
    std::shared_ptr<LevelLoader> m_levelLoader;
    std::shared_ptr<Loader> m_loader;
    std::shared_ptr<Progress> m_playerProgress;
    std::shared_ptr<std::vector<std::shared_ptr<Progress>>> m_allProgress;
    std::function<void()> m_onDone;
    bool m_testerApp = false;
    std::unique_ptr<RotationManager> m_rotationManager;

    int32_t m_currentLevel = 0;
    bool m_displayBooks = false;
    std::string m_countryResidence;
    int32_t m_levelsAvailable = 0;
    double m_timeAvailableOffer = std::numeric_limits<double>::quiet_NaN();
    double m_offerAccumulator = 0;
    std::optional<std::string> m_iconAvailableOffer;
    int32_t m_numberChallenge = 0;
    int32_t m_levelChallenge = 0;
    double m_timeChallenge = std::numeric_limits<double>::quiet_NaN();
    double m_challengeAccumulator = 0;
    bool m_playingChallenge = false;
    std::optional<std::string> m_iconChallenge;
    bool m_displayWinnerChallenge = false;
    int32_t m_totalKeys = 0;
    int32_t m_totalLifes = 0;
    bool m_levelFinished = false;
    std::shared_ptr<AchivementsVO> m_achivementsVO;
    platform::NativeStage* m_native = nullptr;
    platform::EventListener m_frameListener;
};

} // namespace zarrow
