// The in-level pack is checked before a level is built: the shipped one holds every part the level screen reads,
// and a pack without one fails naming the layout and the path.
#include "UiFixture.h"

#include "loading/AtlasPack.h"
#include "loading/GameUIPackCheck.h"
#include "loading/Loader.h"

namespace zarrow::test {
namespace {

class GameUIPackTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto queue = platform::LoaderQueue::make("uiPack");
        GameAtlasPack::i().queueAssets(*queue);
        bool loaded = false;
        m_loader = std::make_unique<Loader>(false);
        m_loader->load(queue, [&] { loaded = true; }, false);
        for (int i = 0; i < 20 && !loaded; ++i) frame();
        ASSERT_TRUE(loaded);
        GameAtlasPack::i().registerAtlas();
        m_queues.push_back(queue);
    }
    void TearDown() override {
        GameAtlasPack::i().dispose();
        UiFixture::TearDown();
    }
    // Drops the child of that name from the layout node at the path of names.
    static void drop(const std::vector<std::string>& path, const std::string& child) {
        platform::ObjectValue* node = &(*GameAtlasPack::i().descriptor())["pos"][path.front()];
        for (size_t i = 1; i < path.size(); ++i)
            for (auto& c : (*node)["clips"])
                if (c["name"] == path[i]) {
                    node = &c;
                    break;
                }
        auto& clips = (*node)["clips"];
        for (auto it = clips.begin(); it != clips.end(); ++it)
            if ((*it)["name"] == child) {
                clips.erase(it);
                return;
            }
        FAIL() << "no " << child;
    }
    static std::string failure() {
        try {
            GameUIPackCheck::check();
        } catch (const GameUIPackError& e) {
            return e.what();
        }
        return {};
    }
    std::unique_ptr<Loader> m_loader;
};

TEST_F(GameUIPackTest, TheShippedPackHoldsEveryPartTheLevelScreenReads) { EXPECT_EQ(failure(), ""); }

TEST_F(GameUIPackTest, AMissingPartFailsNamingItsLayoutAndPath) {
    const std::vector<std::tuple<std::vector<std::string>, std::string, std::string>> cases = {
        {{"minimap"}, "xBtn", "ZRWui.swfpck: layout \"minimap\": no part at \"xBtn\""},
        {{"exitToMap", "portrait"}, "noBtn", "ZRWui.swfpck: layout \"exitToMap\": no part at \"portrait.noBtn\""},
        {{"InGame", "topBar"}, "masteryBar2", "ZRWui.swfpck: layout \"InGame\": no part at \"topBar.masteryBar2\""},
        {{"InGame", "bottomBarLandscape"}, "gearBase2",
         "ZRWui.swfpck: layout \"InGame\": no part at \"bottomBarLandscape.gearBase2\""},
    };
    // Each case on a fresh fixture.
    for (const auto& [path, child, message] : cases) {
        TearDown();
        SetUp();
        drop(path, child);
        EXPECT_EQ(failure(), message);
    }
    TearDown();
    SetUp();
    (*GameAtlasPack::i().descriptor())["pos"].erase("PurchasePopup");
    EXPECT_EQ(failure(), "ZRWui.swfpck: layout \"PurchasePopup\": missing");
}

} // namespace
} // namespace zarrow::test
