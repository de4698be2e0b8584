/*
 * Builds the surroundings a logic test runs in and takes them down again. The fixture's members
 * open the stores in a temporary directory and set a manual clock; its constructor then resets the
 * frame clock and the bus, installs services that record calls, and loads a region table. A test
 * drives time itself: it advances the clock for wall time and calls frame() for deferred answers.
 * Stores, services and region table are reached through global accessors, so the teardown has to
 * clear or replace them before the next test.
 */
#pragma once

#include "BasicController.h"
#include "foundation/Time.h"
#include "logic/Country.h"
#include "logic/LogicServices.h"
#include "logic/StatsVO.h"
#include "platform/core/Clock.h"
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/LocalDatabase.h"
#include "platform/device/TempDataDirectory.h"
#include "progress/AchivementType.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The game's services as the logic sees them, recording what the logic reports.
class RecordingServices : public zarrow::LogicServices {
public:
    std::vector<std::string> tracker;
    std::vector<zarrow::AccountSetAside> setAsides;
    std::vector<int32_t> statsHearts;
    bool network = false;
    bool mapDisplayed = false;
    int mergeReloads = 0;
    int mergeFailures = 0;

    // The map after a synchronisation, the content sources and the status picture.
    bool mapScreen = false;
    std::vector<bool> syncButton;
    int statsSynchronisedCount = 0;
    // Chooses which of its two callbacks useBackendContent calls. It does so before returning, so
    // a test sets this first.
    bool backendContentFails = false;
    int localContentCount = 0;
    std::vector<StatusPicture> statusShown;
    bool statusOnDisplay = false;

    bool hasMapScreen() const override { return mapScreen; }
    void enableSyncBtn(bool enabled) override { syncButton.push_back(enabled); }
    void statsSynchronised(const zarrow::StatsVO&) override { ++statsSynchronisedCount; }
    void useLocalContent() override { ++localContentCount; }
    void useBackendContent(std::shared_ptr<zarrow::platform::BackendClient>, std::function<void()> onOk,
                           std::function<void()> onError) override {
        if (backendContentFails) onError();
        else onOk();
    }
    bool canShowStatus() const override { return true; }
    void showStatus(StatusPicture picture) override {
        // Records changes of what is on display, not calls: showing one picture twice adds one
        // entry, while show, hide, show of the same picture adds two.
        if (!statusOnDisplay || statusShown.empty() || statusShown.back() != picture) statusShown.push_back(picture);
        statusOnDisplay = true;
    }
    void hideStatus() override { statusOnDisplay = false; }

    bool isNetworkConnected() const override { return network; }
    bool isMapDisplayed() const override { return mapDisplayed; }
    void onInstall() override { tracker.push_back("install"); }
    void onUpdate() override { tracker.push_back("update"); }
    void onOpen() override { tracker.push_back("open"); }
    void statsUpdated(const zarrow::StatsVO& stats) override;
    void accountSetAside(const zarrow::AccountSetAside& report) override { setAsides.push_back(report); }
    void showMergeReload() override { ++mergeReloads; }
    void mergeFailed() override { ++mergeFailures; }
    // The loading indicator and critical messages, in the order shown.
    std::vector<std::string> shown;
    void showLoadingIndicator() override { shown.push_back("indicator"); }
    void showCriticalError(const std::string& text) override { shown.push_back("critical: " + text); }
};

inline void RecordingServices::statsUpdated(const zarrow::StatsVO& stats) {
    statsHearts.push_back(stats.hearts());
    // The base version still has to run: tests read the lives back through totalLifes() and listen
    // for the stats on the bus.
    zarrow::LogicServices::statsUpdated(stats);
}

// The device's local stores in a temporary data directory; restart() closes and reopens them as the next start of
// the program does.
class DeviceStores {
public:
    DeviceStores() { open(); }
    ~DeviceStores() { close(); }
    DeviceStores(const DeviceStores&) = delete;
    DeviceStores& operator=(const DeviceStores&) = delete;

    void restart() {
        close();
        open();
    }
    // Reopens the database only; the encrypted store then opens on first use.
    void restartDatabaseOnly() {
        close();
        open(false);
    }
    zarrow::platform::LocalDatabase& db() { return zarrow::platform::LocalDatabase::i(); }
    zarrow::platform::EncryptedLocalStore& encrypted() { return zarrow::platform::EncryptedLocalStore::i(); }
    zarrow::platform::KeyValueStore& kv() { return zarrow::platform::KeyValueStore::getLocal("Zarrow"); }
    const TempDataDirectory& dir() const { return m_dir; }

private:
    void open(bool withEncryptedStore = true) {
        using namespace zarrow::platform;
        // The database goes first because the encrypted store is opened on the installed database.
        // What was installed before is kept for close().
        auto previousDb = LocalDatabase::install(LocalDatabase::open(m_dir.path()));
        if (!m_previousDb) m_previousDb = std::move(previousDb);
        auto previousStore = EncryptedLocalStore::install(
            withEncryptedStore ? EncryptedLocalStore::open(LocalDatabase::i()) : nullptr);
        if (!m_previousStore) m_previousStore = std::move(previousStore);
    }
    void close() {
        using namespace zarrow::platform;
        // Reverse order of open(): the store goes before the database it was opened on. Moving the
        // saved pointers out leaves them null, so the open() of a restart can save afresh.
        EncryptedLocalStore::install(std::move(m_previousStore));
        LocalDatabase::install(std::move(m_previousDb));
    }

    // Declared first, so it is destroyed last, after the destructor has closed the stores. It also
    // stays the same across a restart, which is why data written before is found again.
    TempDataDirectory m_dir;
    std::unique_ptr<zarrow::platform::LocalDatabase> m_previousDb;
    std::unique_ptr<zarrow::platform::EncryptedLocalStore> m_previousStore;
};

// What every logic test starts from: empty stores, a manual clock, a fresh frame clock and bus, recording services
// and the first book's region table.
class LogicTest : public ::testing::Test {
public:
    // Without the environment variable the root is relative to the working directory:
    // Vellumar/countries.xml becomes tests/data/logic/Vellumar/countries.xml.
    static std::string dataFile(const std::string& name) {
        const char* root = std::getenv("ZARROW_TEST_DATA");
        return std::string(root ? root : "tests/data") + "/logic/" + name;
    }
    // A file that cannot be opened gives an empty text and no error, so a wrong data root shows up
    // only later, in the parsing or the checks.
    static std::string readText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

protected:
    // In milliseconds, the unit of the clock and of the life timestamps.
    static constexpr int64_t MINUTE = 60'000;

    LogicTest() {
        zarrow::Time::resetForTests();
        zarrow::BasicController::resetForTests();
        auto recording = std::make_unique<RecordingServices>();
        services = recording.get();
        zarrow::LogicServices::install(std::move(recording));
        loadCountries("Vellumar");
    }
    // The body runs before the members are destroyed, so the stores and the manual clock are still
    // in place while the services and the shared state are cleared.
    ~LogicTest() override {
        zarrow::AchivementType::cleanAchivements();
        zarrow::Country::resetForTests();
        zarrow::LogicServices::install(nullptr);
        zarrow::BasicController::resetForTests();
        zarrow::Time::resetForTests();
    }

    // One frame of the game's loop: the frame clock, with its deferred calls.
    void frame() { zarrow::Time::i().update(); }
    // A double, like the timestamps it is compared with. Whole milliseconds stay exact in it, so
    // tests can compare for equality.
    double now() const { return static_cast<double>(zarrow::platform::Clock::i().wallTimeMs()); }

    static void loadCountries(const std::string& book) {
        const std::string path = dataFile(book + "/countries.xml");
        zarrow::Country::setCountriesXML(readText(path), path);
        zarrow::Country::getCountriesFromXML();
    }

    DeviceStores stores;
    zarrow::platform::ScopedManualClock clock;
    RecordingServices* services = nullptr;
};
