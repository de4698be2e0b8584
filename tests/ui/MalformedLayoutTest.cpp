/*
 * Feeds damaged layout files to the message popup and the loading indicator and checks that each
 * names the bad file on stderr and carries on. The popup falls back to a working message, while
 * the indicator is simply not created.
 */
#include "UiFixture.h"

#include "platform/device/TempDataDirectory.h"
#include "ui/MessagePopup.h"

#include <filesystem>

namespace zarrow::test {
namespace {

class MalformedLayoutTest : public UiFixture {
protected:
    // Holds the damaged files, so the build directory's own copies stay untouched.
    TempDataDirectory m_app;
};

// A damaged built-in layout is reported by file name, and the message still shows and still closes.
TEST_F(MalformedLayoutTest, ADamagedPopupLayoutIsReportedAndThePopupStillWorks) {
    // The whole folder is copied first and one file then overwritten, so only the popup's layout
    // is bad. The app directory must be switched before the popup is constructed, since the report
    // is expected from the constructor.
    std::filesystem::copy(buildDirectory() / "embedded", m_app.path() / "embedded");
    TempDataDirectory::write(m_app.path() / "embedded" / "confirmation.sym", {0xa2, 0x63, 'p', 'o', 's', 0x01});
    platform::FileSystem::i().setAppDirectory(m_app.path());
    testing::internal::CaptureStderr();
    auto popup = std::make_shared<MessagePopup>();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("confirmation.sym"), std::string::npos) << errors;
    bool closed = false;
    popup->changeText("Still here");
    popup->setCloseCallback([&] { closed = true; });
    popup->display();
    runFor(0.5);
    EXPECT_EQ(popup->shownText(), "Still here");
    touchAt(20, 20);
    runFor(0.6);
    EXPECT_TRUE(closed);
}

TEST_F(MalformedLayoutTest, ADamagedIndicatorLayoutLeavesTheIndicatorUnbuilt) {
    TempDataDirectory::write(m_app.path() / "intermediateLoading.sym", {0xff, 0x00, 0x13});
    auto queue = platform::LoaderQueue::make("damaged");
    // The layout and the atlas go in under the names init looks up. The picture is intact, so the
    // layout alone causes the failure.
    queue->append(platform::LoaderKind::Bytes, (m_app.path() / "intermediateLoading.sym").string(),
                  IntermediateLoading::SYM_NAME);
    queue->append(platform::LoaderKind::Image, (buildDirectory() / "embedded" / "loading.png").string(),
                  IntermediateLoading::ATLAS_NAME);
    queue->start();
    runFor(0.2);
    testing::internal::CaptureStderr();
    IntermediateLoading::init();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("intermediateLoading.sym"), std::string::npos) << errors;
    EXPECT_EQ(IntermediateLoading::instance(), nullptr);
    // Displaying without an instance must do nothing rather than fail.
    IntermediateLoading::display();
    EXPECT_EQ(Zarrow::i().loadingHolder()->numChildren(), 0);
}

} // namespace
} // namespace zarrow::test
