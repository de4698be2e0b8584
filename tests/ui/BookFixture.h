#pragma once

// The book screens over the shipped packs (map and in-level), the shipped English language file and the loading
// indicator, with the real offline logic facade over the fixture's stores and the game's own logic services, so
// that boards are saved as the game saves them. A small puzzle book of the shipped puzzle pictures stands in for a
// book's progress file.

#include "UiFixture.h"
#include "support/PuzzleBook.h"
#include "support/ZarrowTestAccess.h"

#include "BasicController.h"
#include "ui/CloseScreenEvent.h"

#include "foundation/Locale.h"
#include "loading/AtlasPack.h"
#include "loading/Loader.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "logic/concrete/offline/entities/Account.h"
#include "platform/core/RuntimeRandom.h"
#include "progress/Progress.h"
#include "services/GameServices.h"

#include <gtest/gtest.h>

#include <string>

namespace zarrow::test {

class BookFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LogicServices::install(std::make_unique<GameLogicServices>());
        auto queue = platform::LoaderQueue::make("packs");
        MapAtlasPack::i().queueAssets(*queue);
        GameAtlasPack::i().queueAssets(*queue);
        bool loaded = false;
        m_loader = std::make_unique<Loader>(false);
        m_loader->load(queue, [&] { loaded = true; }, false);
        for (int i = 0; i < 40 && !loaded; ++i) frame();
        ASSERT_TRUE(loaded);
        GameAtlasPack::i().registerAtlas();
        bool registered = false;
        MapAtlasPack::i().registerAtlas([&] { registered = true; });
        runFor(1);
        ASSERT_TRUE(registered);
        m_queues.push_back(queue);
        buildIndicator();
        loadLanguage();
        platform::RuntimeRandom::i().seed(11);
    }
    void TearDown() override {
        MapAtlasPack::i().dispose();
        GameAtlasPack::i().dispose();
        UiFixture::TearDown();
    }
    std::shared_ptr<LogicFacade> makeLogic() override { return m_offline; }

    // The shipped English texts, as start-up loads them.
    static void loadLanguage() {
        bool loaded = false;
        Locale::load("en_US", (buildDirectory() / "contentAndroid" / "v1.65" / "Langs" / "en_US.lng").string(),
                     [&] { loaded = true; }, [](const platform::Event&) {});
        ASSERT_TRUE(loaded) << "the shipped language file";
    }

    // The current book a puzzle book of `levels` levels (support/PuzzleBook.h).
    void usePuzzleBook(int32_t levels = 24, const std::string& folder = "content/v[VERSION]/atlas/[PLATFORM]/puzzles/") {
        ZarrowTestAccess::setBook(Zarrow::i(), "Pavina");
        ZarrowTestAccess::setPlayerProgress(Zarrow::i(), puzzleBook(levels, folder));
    }
    // The first `count` levels of the current book won.
    void wonLevels(int32_t count) {
        platform::ObjectValue levels = platform::ObjectValue::array();
        for (int32_t i = 0; i < count; ++i) levels.push_back(platform::ObjectValue{{"stars", 3}, {"score", 1000}});
        m_offline->account().setLevels(Zarrow::i().book(), levels);
    }
    void backKey() {
        CloseScreenEvent close(CloseScreenEvent::CLOSE_EVENT);
        BasicController::getInstance().dispatchEvent(close);
    }
    static bool loadingShown() { return IntermediateLoading::instance() && IntermediateLoading::instance()->shown(); }
    // The saved board of a puzzle, as the account holds it.
    void saveBoard(const std::string& id, const std::string& text) {
        m_offline->setPuzzleUpdate("Pavina", id, 3, 4, 0, text, nullptr);
    }
    std::string savedBoard(const std::string& id) {
        for (const auto& entry : m_offline->account().getPuzzles("Pavina"))
            if (entry.value("id", "") == id) return entry.value("data", "");
        return "<none>";
    }

    std::shared_ptr<OfflineLogicFacade> m_offline = std::make_shared<OfflineLogicFacade>();
    std::unique_ptr<Loader> m_loader;
};

} // namespace zarrow::test
