/*
 * Runs the profile screen, its achievement popup and the unlock toast over one book's shipped
 * catalogue, with the real offline logic and its account underneath. A test picks a player with
 * usePlayer(), opens the profile and then reads the layout, the screen stack and the account. New
 * achievements are kept twice, in the AchivementsVO that Zarrow holds and in the account;
 * usePlayer() fills both, and collecting has to empty both. Two tests open a second facade over
 * the same stores, to see what was saved and not just what is in memory.
 */
#include "ScreensFixture.h"
#include "support/ZarrowTestAccess.h"

#include "logic/AchivementsVO.h"
#include "logic/Country.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "logic/concrete/offline/entities/Account.h"
#include "progress/AchivementServices.h"
#include "progress/AchivementType.h"
#include "ui/AchievementButton.h"
#include "ui/DualScreenHelper.h"
#include "ui/NotificationAchivementScreen.h"
#include "ui/PopUpAchivementScreen.h"
#include "ui/ProfileScreen.h"
#include "ui/StackScreens.h"

#include <fstream>
#include <sstream>

namespace zarrow::test {
namespace {

// A file that cannot be opened gives an empty string and no error here; it would show only later,
// as a catalogue without entries.
std::string shippedBookFile(const std::string& name) {
    std::ifstream in(buildDirectory() / "contentAndroid" / "v1.65" / "progress" / "Books" / "Vellumar" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first book's catalogue and regions as shipped, and a player whose done and new achievements the test picks;
// the logic facade is the real offline one over the fixture's stores.
class ProfileTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Comes after the base SetUp, so that the offline facade is the logic in use from here on.
        // The book is set after it, and the catalogue and the regions follow.
        Zarrow::i().init(m_root, m_offline, nullptr);
        ZarrowTestAccess::setBook(Zarrow::i(), "Vellumar");
        loadCatalogue(shippedBookFile("achievements.xml"));
        Country::setCountriesXML(shippedBookFile("countries.xml"), "countries.xml");
        Country::getCountriesFromXML();
    }
    void loadCatalogue(const std::string& xml) {
        // The catalogue is static and outlives a test, so it is emptied before each load.
        // Otherwise entries from a former test, or from the shipped file when a test loads a
        // changed one, could still be there.
        AchivementType::cleanAchivements();
        AchivementType::setAchivementsXML(xml, "achievements.xml");
        AchivementType::getAchivementsFromXML();
    }
    // Every achievement of the catalogue, those listed done; `fresh` are new.
    void usePlayer(const std::set<std::string>& done, std::vector<std::string> fresh) {
        std::vector<AchivementsVO::Region> regions;
        for (int32_t i = 0; i < AchivementType::getNumberCountries(); ++i) {
            AchivementsVO::Region region{AchivementType::getCountryName(i), {}};
            // The result is used without a check because the name has just come from the catalogue
            // itself.
            for (const auto& entry : *AchivementType::getAchievementsForCountry(region.name)) {
                region.achievements.emplace_back(entry->id(), 0, done.count(entry->id()) > 0);
            }
            regions.push_back(std::move(region));
        }
        // The regions are moved in, but fresh is not, because the loop below still needs it for
        // the account.
        Zarrow::i().setAchivementsVO(std::make_shared<AchivementsVO>(std::move(regions), fresh,
                                                                     std::vector<AchivementsVO::WonLevel>{}));
        // The account gets the same ids in the same order, so both records agree when the profile
        // opens.
        platform::ObjectValue ids = platform::ObjectValue::array();
        for (const auto& id : fresh) ids.push_back(id);
        m_offline->account().setNewAchivements("Vellumar", ids);
    }
    ProfileScreen& open() {
        ProfileScreen::display();
        // Long enough for the build and, when the player has new achievements, for the first
        // popup, which tests read straight after open().
        runFor(1.2);
        EXPECT_NE(ProfileScreen::current(), nullptr);
        return *ProfileScreen::current();
    }
    // Looks the screen up anew on each call, so after the profile has closed it gives null and
    // does not reach into a screen that is gone.
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) {
        auto* screen = ProfileScreen::current();
        return screen && screen->helper() ? screen->helper()->get(path) : nullptr;
    }
    // Follows the popup now showing: once one achievement is collected, the same path leads into
    // the popup of the next.
    std::shared_ptr<platform::DisplayObject> popupPart(const std::string& path) {
        auto* popup = PopUpAchivementScreen::current();
        return popup && popup->helper() ? popup->helper()->get(path) : nullptr;
    }
    std::vector<std::string> accountNew() {
        std::vector<std::string> ids;
        for (const auto& id : m_offline->account().getNewAchivements("Vellumar")) ids.push_back(id.get<std::string>());
        return ids;
    }
    // Adds up visible() as 0 or 1. An unused slot is hidden and not removed, so all the numbered
    // slots must exist in the layout.
    int visibleSlots() {
        int n = 0;
        for (int32_t i = 1; i <= ProfileScreen::SLOTS; ++i) n += part("achievement" + std::to_string(i) + "Btn")->visible();
        return n;
    }

    std::shared_ptr<OfflineLogicFacade> m_offline = std::make_shared<OfflineLogicFacade>();
};

TEST_F(ProfileTest, WithoutNewAchievementsItOpensOnTheFirstRegionAndRefreshesTheStock) {
    usePlayer({"pellanland_achievement0"}, {});
    // Put in the account only. The checks below see the 4 still there and 0 in BoostersStock, so
    // opening the profile offline has not copied it across.
    m_offline->account().setPowerupStock("hammer", 4);
    ProfileScreen& screen = open();
    EXPECT_EQ(textOf(part("currentLevel_label.text_efct")), "Current Level: 1") << "no level played";
    EXPECT_EQ(textOf(part("maxScore_label.text_efct")), "Max Score: 0");
    EXPECT_EQ(textOf(part("regionValue_label.text_efct")), "1/6");
    EXPECT_EQ(textOf(part("regionName_label.text_efct")), "Pellanland");
    EXPECT_EQ(visibleSlots(), 6);
    ASSERT_EQ(screen.buttons().size(), 6u);
    EXPECT_FALSE(screen.buttons()[0]->locked());
    EXPECT_FALSE(part("achievement1Btn.lock")->visible());
    EXPECT_TRUE(part("achievement2Btn.lock")->visible());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Container>(part("achievement1Btn.holder"))->numChildren(), 2)
        << "a done achievement shows its small picture";
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Container>(part("holderCountry"))->numChildren(), 2);
    EXPECT_FALSE(PopUpAchivementScreen::displaying());
    EXPECT_EQ(m_offline->account().powerupStock("hammer"), 4);
    EXPECT_EQ(BoostersStock::getInstance().getStock(BoosterType::HAMMER), 0)
        << "offline the synchronisation before the stock refresh fails, so the stock stays as it was";

    // A locked achievement shows its texts and no popup.
    tap(*part("achievement2Btn"));
    EXPECT_EQ(textOf(part("achievementName_label.text_efct")), "Name Achievement");
    EXPECT_EQ(textOf(part("achievementDescription_label.text_efct")), "Description Achievement");
    EXPECT_FALSE(PopUpAchivementScreen::displaying());
}

TEST_F(ProfileTest, PagingWrapsAroundAndTheCityShowsItsSeventhAchievement) {
    usePlayer({}, {});
    ProfileScreen& screen = open();
    // From index 0 the previous region is 5, the last of six. The label shows the index plus one,
    // so it reads 6/6, and Next from there leads back to index 0 and 1/6.
    tap(*part("prevBtn"));
    EXPECT_EQ(screen.indexCountry(), 5);
    EXPECT_EQ(textOf(part("regionValue_label.text_efct")), "6/6");
    tap(*part("nextBtn"));
    EXPECT_EQ(textOf(part("regionValue_label.text_efct")), "1/6");
    screen.showRegion(4);
    EXPECT_EQ(visibleSlots(), 7) << "seven enabled achievements, seven slots";
    EXPECT_EQ(screen.buttons().size(), 7u);
}

TEST_F(ProfileTest, DisabledEntriesTakeNoSlot) {
    std::string xml = shippedBookFile("achievements.xml");
    // The second and the fourth of the first region switched off.
    for (const char* id : {"pellanland_achievement1", "pellanland_achievement3"}) {
        // The tag with the enable flag stands before the id inside its entry, so the search finds
        // the id and goes back to the nearest enabled tag. That is the right entry only while it
        // is still enabled, so each id is switched off once; a second time, the search would hit
        // an earlier entry.
        const size_t at = xml.rfind("<achivement enable=\"true\">", xml.find(std::string("<id>") + id + "</id>"));
        xml.replace(at, std::string("<achivement enable=\"true\">").size(), "<achivement enable=\"false\">");
    }
    // Has to come before usePlayer(), which walks the loaded catalogue to build the player's
    // regions.
    loadCatalogue(xml);
    usePlayer({}, {});
    ProfileScreen& screen = open();
    // Six entries less the two switched off leave four. The entry numbered 1 is off, so the one
    // numbered 2 moves up into the second slot.
    EXPECT_EQ(visibleSlots(), 4);
    ASSERT_EQ(screen.buttons().size(), 4u);
    EXPECT_EQ(screen.buttons()[1]->achivement().type()->id(), "pellanland_achievement2") << "packed into the first slots";
    EXPECT_FALSE(part("achievement5Btn")->visible());
}

TEST_F(ProfileTest, NewAchievementsPopUpInTurnAndEachRewardIsGrantedOnce) {
    // Rewards as the catalogue gives them.
    const auto first = AchivementType::fromID("pellanland_achievement0");
    const auto second = AchivementType::fromID("pellanland_achievement1");
    const auto third = AchivementType::fromID("hollisar_achievement0");
    usePlayer({first->id(), second->id(), third->id()}, {first->id(), second->id(), third->id()});
    auto stockOf = [&](const std::shared_ptr<const AchivementType>& t) {
        return m_offline->account().powerupStock(t->rewardType()->name());
    };
    std::map<std::string, int32_t> expected;
    // The stocks are all read before any reward is added, because two achievements may give the
    // same booster. Done in one pass, the second would reset the entry and lose the first reward:
    // from a stock of 0, two rewards of 1 would give 1 and not 2.
    for (const auto& t : {first, second, third}) expected[t->rewardType()->name()] = stockOf(t);
    for (const auto& t : {first, second, third}) expected[t->rewardType()->name()] += t->rewardUnits();

    open();
    // First popup: the cross, the Collect button and the back key, all at once.
    ASSERT_NE(PopUpAchivementScreen::current(), nullptr);
    EXPECT_EQ(PopUpAchivementScreen::current()->achivementID(), first->id());
    EXPECT_EQ(StackScreens::i().stackScreens().back(), PopUpAchivementScreen::NAME);
    EXPECT_EQ(textOf(popupPart("boosterValue_label.text_efct")), std::to_string(first->rewardUnits()));
    // The three inputs reach the same popup before it has gone. Only the first id may leave the
    // list: if each input counted, the other two achievements would be collected without ever
    // being shown.
    tap(*popupPart("xBtn"));
    tap(*popupPart("CollectBtn"));
    backKey();
    runFor(0.5);
    EXPECT_EQ(accountNew(), (std::vector<std::string>{second->id(), third->id()}));
    // Second by the back key alone, third by Collect.
    ASSERT_NE(PopUpAchivementScreen::current(), nullptr);
    EXPECT_EQ(PopUpAchivementScreen::current()->achivementID(), second->id());
    // Leaving by the back key collects too, as the totals checked at the end include this second
    // reward.
    backKey();
    runFor(0.8);
    ASSERT_NE(PopUpAchivementScreen::current(), nullptr);
    EXPECT_EQ(PopUpAchivementScreen::current()->achivementID(), third->id());
    tap(*popupPart("CollectBtn"));
    runFor(0.5);
    EXPECT_FALSE(PopUpAchivementScreen::displaying());
    EXPECT_TRUE(accountNew().empty());
    EXPECT_TRUE(Zarrow::i().achivementsVO()->newachivements().empty());
    for (const auto& [key, n] : expected) EXPECT_EQ(m_offline->account().powerupStock(key), n) << key;

    // The next back press closes the profile, not a closed popup.
    EXPECT_EQ(StackScreens::i().stackScreens().back(), ProfileScreen::NAME);
    // The stack has to name the profile again by now; an entry left by one of the three popups
    // would swallow this press.
    backKey();
    runFor(0.5);
    EXPECT_FALSE(ProfileScreen::isDisplaying());
}

TEST_F(ProfileTest, ACollectIsOneSaveOfTheAccount) {
    const auto entry = AchivementType::fromID("pellanland_achievement0");
    usePlayer({entry->id()}, {entry->id()});
    const std::string key = entry->rewardType()->name();
    const int32_t before = m_offline->account().powerupStock(key);
    // A second facade reading the same stores sees both changes or neither.
    bool called = false;
    // The callback has run by the time the call returns, so the flag is checked without running
    // any time.
    m_offline->collectAchievement("Vellumar", entry->id(), key, entry->rewardUnits(), [&] { called = true; });
    EXPECT_TRUE(called);
    // Created only after the collect, so that it loads what was saved. The reward and the removal
    // of the id must both be there: the reward without the removal could be collected again, and
    // the removal without the reward would lose it.
    OfflineLogicFacade reader;
    EXPECT_EQ(reader.account().powerupStock(key), before + entry->rewardUnits());
    EXPECT_EQ(reader.account().getNewAchivements("Vellumar").size(), 0u);
}

TEST_F(ProfileTest, ALifeGivenBackUndoesTheStartThatTookIt) {
    Account& account = m_offline->account();
    account.setLives(5);
    account.setOfflineLives(0);
    bool started = false;
    // The start takes one life, 5 to 4, and giving it back has to restore 5 in the saved account
    // and leave no offline life recorded as spent.
    m_offline->startLevel("Vellumar", 1, [&](bool ok) { started = ok; });
    ASSERT_TRUE(started);
    EXPECT_EQ(account.lives(), 4);
    m_offline->giveBackLife();
    OfflineLogicFacade reader;
    EXPECT_EQ(reader.account().lives(), 5);
    EXPECT_EQ(reader.account().offlineLives(), 0) << "nothing spent to report";
    // No start goes before this one, so there is no life to return and the count must not pass
    // MAX_LIVES.
    m_offline->giveBackLife();
    EXPECT_EQ(account.lives(), OfflineLogicFacade::MAX_LIVES) << "never above the most lives";
}

TEST_F(ProfileTest, TheCloseButtonTwiceClosesOnce) {
    usePlayer({}, {});
    open();
    // Held in a local because part() goes through the current screen; the second tap is meant for
    // the same button even when the first has already closed the profile.
    auto cross = part("xBtn");
    tap(*cross);
    tap(*cross);
    runFor(0.5);
    EXPECT_FALSE(ProfileScreen::isDisplaying());
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());
    // A back press before the build closes it before it ever shows.
    ProfileScreen::display();
    // No time has run since display(), so nothing is built yet. The 1.5 seconds after the key
    // would let a build that was still pending finish and show the profile after all.
    backKey();
    runFor(1.5);
    EXPECT_FALSE(ProfileScreen::isDisplaying());
    EXPECT_EQ(ProfileScreen::current(), nullptr);
}

// The panel, wider than an upright window, fits it whole, its close button in reach and tapped there; turned back
// to landscape it stands at full size again.
TEST_F(ProfileTest, AnUprightWindowShowsTheWholePanelWithItsCloseButton) {
    usePlayer({}, {});
    turn(true);
    open();
    const auto panel = ProfileScreen::current()->helper()->get("scr_panel");
    ASSERT_TRUE(panel);
    // Checks the panel and the parts in it against both side edges of the stage, as a panel that
    // fits does not by itself prove that its buttons do.
    for (const auto& p : {panel, part("xBtn"), part("achievement1Btn"), part("achievement6Btn")}) {
        ASSERT_TRUE(p);
        const platform::Rectangle r = p->getBounds(nullptr);
        EXPECT_GE(r.x, 0) << p->name();
        EXPECT_LE(r.x + r.width, stageWidth()) << p->name();
    }
    turn(false);
    runFor(0.1);
    // The shrinking done for the upright window has to be undone when it turns; the tolerance of 1
    // allows for rounding.
    EXPECT_NEAR(panel->getBounds(nullptr).width, 900, 1) << "full size in landscape";
    // Turned upright once more because the first time the profile was opened that way; a panel
    // turned while it is open has to fit and take the tap as well.
    turn(true);
    runFor(0.1);
    tap(*part("xBtn"));
    runFor(0.5);
    EXPECT_FALSE(ProfileScreen::isDisplaying());
}

TEST_F(ProfileTest, TheToastShowsThreeSecondsAndASecondRequestIsDropped) {
    NotificationAchivementScreen::display(false, "pellanland_achievement0");
    runFor(1);
    // Asked while the first toast is still up. It is neither queued nor swapped in, so the id
    // below is still the first one.
    NotificationAchivementScreen::display(false, "pellanland_achievement1");
    auto* toast = NotificationAchivementScreen::current();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->achivementID(), "pellanland_achievement0");
    EXPECT_EQ(toast->layout()->alpha(), 1);
    EXPECT_EQ(textOf(toast->helper()->get("achievementUnlocked_label.text_efct")), "Achievement Unlocked");
    // Bottom right of the stage.
    EXPECT_EQ(toast->layout()->x() + toast->layout()->width(), 1136);
    // The back key only takes it off the stack.
    backKey();
    EXPECT_NE(NotificationAchivementScreen::current(), nullptr);
    // With the second run before, four seconds have passed since the toast was asked for, which is
    // past its three.
    runFor(3);
    EXPECT_EQ(NotificationAchivementScreen::current(), nullptr);
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());
    NotificationAchivementScreen::display(false, "pellanland_achievement1");
    EXPECT_NE(NotificationAchivementScreen::current(), nullptr) << "a request after the toast shows again";
}

TEST_F(ProfileTest, AToastWhoseHostGoesEndsWithItAndTheNextOneShows) {
    NotificationAchivementScreen::display(false, "pellanland_achievement0");
    runFor(1);
    ASSERT_NE(NotificationAchivementScreen::current(), nullptr);
    // Leaving the screen clears every scheduled call, the toast's end among them.
    Zarrow::i().dispose();
    // Checked without running any time: the scheduled end is gone, so the toast has to end
    // together with its host. If current() stayed set, every later request would be dropped as a
    // second one and no toast would show again.
    EXPECT_EQ(NotificationAchivementScreen::current(), nullptr);
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());
    NotificationAchivementScreen::display(false, "pellanland_achievement1");
    runFor(1);
    ASSERT_NE(NotificationAchivementScreen::current(), nullptr);
    EXPECT_EQ(NotificationAchivementScreen::current()->achivementID(), "pellanland_achievement1");
    EXPECT_EQ(NotificationAchivementScreen::current()->layout()->alpha(), 1);
}

TEST_F(ProfileTest, GoldenPicturesOfTheProfileItsPopupAndTheToast) {
    // The new achievement is also listed as done, since the two lists are separate and usePlayer()
    // does not derive one from the other.
    usePlayer({"pellanland_achievement0", "pellanland_achievement2"}, {"pellanland_achievement2"});
    open();
    // The popup is pictured first because it opens by itself over the profile; the profile can be
    // pictured only after the collect has taken it away.
    expectMatchesAppGolden(render(), "achievement_popup");
    tap(*popupPart("CollectBtn"));
    runFor(0.6);
    expectMatchesAppGolden(render(), "profile");
    // The profile is closed first, so that the toast is pictured without it.
    ProfileScreen::current()->close();
    runFor(0.5);
    NotificationAchivementScreen::display(false, "pellanland_achievement0");
    runFor(1);
    expectMatchesAppGolden(render(), "achievement_toast");
}

} // namespace
} // namespace zarrow::test
