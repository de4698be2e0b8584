/*
 * Opens the coming-soon popup from the map pack on a simulated stage and steers it by taps, typed
 * text, the Enter key and the back key. The fixture loads and registers the map atlas before a
 * popup is opened, since the popup's layout comes from that pack. The popup holds two email
 * fields, index 0 for landscape and index 1 for portrait, and the orientation of the screen, not
 * the focus, decides which of them is sent. Results are read from the logic's list of subscribed
 * addresses, the popup's disposed state and the stack of open screens.
 */
#include "UiFixture.h"

#include "AndroidExitHelper.h"
#include "loading/AtlasPack.h"
#include "loading/Loader.h"
#include "platform/display/NativeStage.h"
#include "platform/display/TextInput.h"
#include "services/MailManager.h"
#include "ui/CommingSoon.h"
#include "ui/DualScreenHelper.h"
#include "ui/EmailTextField.h"
#include "ui/StackScreens.h"
#include "uiparser/FrameButton.h"

namespace zarrow::test {
namespace {

class CommingSoonTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto queue = platform::LoaderQueue::make("mapPack");
        MapAtlasPack::i().queueAssets(*queue);
        bool loaded = false;
        m_loader = std::make_unique<Loader>(false);
        m_loader->load(queue, [&] { loaded = true; }, false);
        // The load advances with the frames. The limit of 20 turns a load that never ends into a
        // failed assertion instead of an endless loop.
        for (int i = 0; i < 20 && !loaded; ++i) frame();
        ASSERT_TRUE(loaded);
        bool registered = false;
        MapAtlasPack::i().registerAtlas([&] { registered = true; });
        runFor(1);
        ASSERT_TRUE(registered);
        m_queues.push_back(queue);
    }
    void TearDown() override {
        // The pack is reached through a static accessor and outlives the fixture, so it is emptied
        // here for the next test to load it anew.
        MapAtlasPack::i().dispose();
        UiFixture::TearDown();
    }
    std::unique_ptr<CommingSoon> open() {
        auto popup = std::make_unique<CommingSoon>(true, false);
        popup->loadAndDisplay(false, false);
        runFor(0.6);
        // An ASSERT cannot stand here, because it returns without a value and this method returns
        // the popup.
        EXPECT_NE(popup->layout(), nullptr) << "the map pack has no coming-soon popup";
        return popup;
    }
    platform::TextInput& field(CommingSoon& popup, size_t index) { return *popup.emailFields().at(index)->input(); }
    void type(const std::string& text) { m_native->textInput(text); }
    void press(int32_t key) { m_native->keyDown(key); }
    std::shared_ptr<FrameButton> button(CommingSoon& popup, const char* name, int32_t variant) {
        return std::dynamic_pointer_cast<FrameButton>(popup.helper()->get(name, variant));
    }
    std::unique_ptr<Loader> m_loader;
};

TEST_F(CommingSoonTest, ShowsTheVariantOfTheScreenInBothOrientations) {
    auto popup = open();
    ASSERT_EQ(popup->emailFields().size(), 2u);
    EXPECT_DOUBLE_EQ(popup->layout()->alpha(), 1);
    EXPECT_FALSE(popup->helper()->get("SubscribeBtn", 1)->visible());
    EXPECT_EQ(field(*popup, 0).text(), "Enter your email");
    expectMatchesAppGolden(render(), "coming_soon_landscape");
    turn(true);
    EXPECT_TRUE(popup->layout()->getChildByName("portrait")->visible());
    EXPECT_FALSE(popup->layout()->getChildByName("landscape")->visible());
    expectMatchesAppGolden(render(), "coming_soon_portrait");
}

TEST_F(CommingSoonTest, FocusEmptiesAFieldOnceAndEnterSendsTheFieldOnScreen) {
    m_monitor->online = true;
    auto popup = open();
    tap(field(*popup, 0));
    EXPECT_TRUE(field(*popup, 0).hasFocus());
    EXPECT_EQ(field(*popup, 0).text(), "");
    // The address goes in whole, the backspace takes off its last "g" and the next line puts it
    // back, so the text checked below also proves that the key deletes one character.
    type("ann@example.org");
    press(platform::TextInput::KEY_BACKSPACE);
    type("g");
    field(*popup, 0).setFocus(false);
    tap(field(*popup, 0));
    EXPECT_EQ(field(*popup, 0).text(), "ann@example.org") << "focused again, it keeps what was typed";
    // Enter in the portrait field while the screen stands in landscape: the landscape field is sent.
    field(*popup, 1).setFocus(true);
    type("other@example.org");
    press(platform::TextInput::KEY_RETURN);
    EXPECT_EQ(m_logic->subscribed, (std::vector<std::string>{"ann@example.org"}));
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());
}

TEST_F(CommingSoonTest, SubmitClosesOnceAndAnUntouchedFieldSendsNothing) {
    m_monitor->online = true;
    auto popup = open();
    auto submit = button(*popup, "SubmitBtn", 1);
    tap(*submit);
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_TRUE(m_logic->subscribed.empty()) << "the prompt is not an address";
    EXPECT_EQ(Zarrow::i().mailManager().userMail(), "");
    // The shared pointer keeps the button alive after its popup was disposed, so this tap tests
    // that a late press has no further effect.
    tap(*submit);
    EXPECT_TRUE(m_logic->subscribed.empty());
}

TEST_F(CommingSoonTest, TheBackKeyClosesItAtOnce) {
    auto popup = open();
    AndroidExitHelper().closeApplication();
    // No time runs between the key and this check: the popup must go at once, without a fade. The
    // dialog list stays empty because the key was used up by the popup.
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_EQ(popup->layout(), nullptr);
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());
    EXPECT_TRUE(m_dialog->asked().empty());
}

} // namespace
} // namespace zarrow::test
