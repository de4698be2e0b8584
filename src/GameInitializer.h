#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class Container;
class DisplayEngine;
class LoaderQueue;
class NativeStage;
} // namespace zarrow::platform

namespace zarrow {

class Loader;
class LogicFacade;

// The second half of start-up: waits for the connection monitor's first sample, starts the display engine with
// its root, initialises the central object, then loads the language, the book catalogue and the sound manager,
// asks which books are completed and shows the publisher's logo.
class GameInitializer {
public:
    static inline const std::string FALLBACK_LOCALE = "en_US";

    GameInitializer(std::string localeCode, std::shared_ptr<LogicFacade> facade);
    ~GameInitializer();

    static void onApplicationCreated();
    void load(platform::NativeStage& stage, int32_t level, std::function<void()> completion);

    // The locale for a device language code from the text of the language list: the first entry equal to the
    // code, else the first whose first two characters equal the code's, else en_US. Entries are split at "," and
    // used exactly as they stand.
    static std::string chooseLocale(const std::string& supportedText, const std::string& deviceCode);

    // Makes a new display engine on the stage (after disposing the one before) and calls back with its root.
    void startEngine(std::function<void(std::shared_ptr<platform::Container>)> onRoot);
    platform::DisplayEngine* engine() const { return m_engine.get(); }
    const std::string& localeCode() const { return m_localeCode; }

    // Where start-up has got to, for tests and diagnostics.
    enum class Step { Constructed, WaitingForSample, EngineStarting, FacadeInitialising, LanguageList,
                      LanguageFile, BookCatalogue, Sound, CompletedBooks, LogoShown };
    Step step() const { return m_step; }

private:
    void onFirstSample();
    void onFacadeReady();
    void loadLanguageList();
    void loadLanguageFile();
    void loadBookCatalogue();
    void onBookCatalogue();

    std::string m_localeCode;
    std::function<void()> m_completion;
    platform::NativeStage* m_stage = nullptr;
    std::shared_ptr<LogicFacade> m_facade;
    std::shared_ptr<Loader> m_booksLoader;
    std::shared_ptr<platform::LoaderQueue> m_booksQueue;
    std::shared_ptr<platform::LoaderQueue> m_textQueue;
    std::unique_ptr<platform::DisplayEngine> m_engine;
    Step m_step = Step::Constructed;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace zarrow
