// The friend picker in a real window over the map, its search field played with the display's mouse and keyboard
// through SDL: a name typed key by key leaves that friend alone in the list, and deleting it brings every friend back.
#include "WindowFixture.h"

#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/ContentDownloader.h"
#include "DynamicCache/MobileCacheWriter.h"
#include "DynamicCache/MobileContentDownloader.h"
#include "GameInitializer.h"
#include "loading/QueueAssetsLoader.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/TextInput.h"
#include "logic/pushnotifications/AndroidPushNotifications.h"
#include "services/AndroidExternalGameServices.h"
#include "services/AndroidNativeMisc.h"
#include "services/GameServices.h"
#include "ui/FriendsSelectorScreen.h"
#include "ui/FriendsSlot.h"
#include "ui/UIFacade.h"
#include "util/WebUrlMonitor.h"

namespace zarrow::test {
namespace {

using Ids = FriendsSelectorScreen::Ids;

// A logged-in social network with a few friends, listed at once.
class FewFriends : public PlatformFacade {
public:
    std::vector<FriendVO> friends = {FriendVO("1", "Annabel Lee", "", ""), FriendVO("2", "Bartholomew", "", ""),
                                     FriendVO("3", "Dora", "", ""), FriendVO("4", "Eli", "", "")};
    bool ConnectedToSocialPlatform() const override { return true; }
    void getFriends(FriendsCallback callback) override { callback(friends); }
    const std::optional<std::string>& fbID() const override { return m_id; }

private:
    std::optional<std::string> m_id = std::string("9");
};

// The offline account with the game server up and that network logged in.
class ConnectedLogic : public OfflineLogicFacade {
public:
    std::shared_ptr<FewFriends> network = std::make_shared<FewFriends>();
    bool connected() const override { return true; }
    std::shared_ptr<PlatformFacade> getPlatformFacade() const override { return network; }
};

// The names of the friends the list shows, row by row.
std::vector<std::string> shownNames(const FriendsSelectorScreen& picker) {
    std::vector<std::string> names;
    for (const auto& row : picker.rows()) {
        if (!row->built() || !row->getSprite()->visible()) continue;
        for (const auto& cell : row->slots()) {
            if (cell->ui()->visible()) names.push_back(cell->friendVO().name);
        }
    }
    return names;
}

class FriendPickerWindowTest : public WindowFixture {};

TEST_F(FriendPickerWindowTest, TheSearchFieldTypedIntoShowsThatFriendAloneAndEmptiedShowsAll) {
    if (const std::string why = openWindow(); !why.empty()) GTEST_SKIP() << why;
    platform::SdlWindow& shown = window();
    {
        // The game as the entry point starts it, over an account whose social network lists four friends.
        CacheWriter::install(std::make_unique<MobileCacheWriter>());
        PathResolver::install(std::make_unique<CachePathResolver>());
        ContentDownloader::install(std::make_unique<MobileContentDownloader>());
        URLMonitor::install(WebUrlMonitor::fromSettings());
        ZarrowNativeMisc::install(std::make_unique<AndroidNativeMisc>());
        PushNotifications::install(std::make_unique<AndroidPushNotifications>());
        ZarrowExternalGameServices::install(std::make_unique<AndroidExternalGameServices>());
        Zarrow::platformVariables()["android.subplatform"] = "android";
        installGameServices();
        AssetsLoader::install(std::make_unique<QueueAssetsLoader>());
        UIFacade::setShowPreMapMenu(true);
        auto logic = std::make_shared<ConnectedLogic>();
        GameInitializer game(platform::DeviceInfo::languageCode(), logic);
        game.load(shown.nativeStage(), 1, [] {});
        ASSERT_TRUE(pumpUntil(shown, [&] { return mapShown(); }, 900));

        std::vector<Ids> answers;
        FriendsSelectorScreen::display(false, [&](const Ids& ids) { answers.push_back(ids); },
                                       FriendsSelectorScreen::MODE_INVITE_FRIENDS);
        FriendsSelectorScreen* picker = nullptr;
        ASSERT_TRUE(pumpUntil(shown, [&] {
            picker = FriendsSelectorScreen::current();
            return picker && picker->searchField() && !picker->rows().empty();
        }, 600));
        const std::vector<std::string> everyone = {"Annabel Lee", "Bartholomew", "Dora", "Eli"};
        EXPECT_EQ(shownNames(*picker), everyone);
        aim(shown);
        if (HasFatalFailure()) return;

        // The field takes the keyboard once clicked; every key typed searches again.
        clickAt(*picker->searchField());
        pump(shown, 4);
        key("d o R a");
        ASSERT_TRUE(pumpUntil(shown, [&] { return picker->searchField()->text() == "doRa"; }, 120))
            << "typed: " << picker->searchField()->text();
        EXPECT_EQ(shownNames(*picker), std::vector<std::string>{"Dora"}) << "found by name, whatever the case";

        key("BackSpace BackSpace BackSpace BackSpace");
        ASSERT_TRUE(pumpUntil(shown, [&] { return picker->searchField()->text().empty(); }, 120));
        EXPECT_EQ(shownNames(*picker), everyone);
        EXPECT_EQ(picker->selection().size(), 4u) << "searching ticks and unticks nobody";

        picker->onSendBtn();
        ASSERT_TRUE(pumpUntil(shown, [] { return !FriendsSelectorScreen::isDisplaying(); }, 120));
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], (Ids{"1", "2", "3", "4"}));
        Zarrow::i().dispose();
    }
}

} // namespace
} // namespace zarrow::test
