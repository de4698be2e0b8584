/*
 * Drives text input fields through a native stage, the way a platform would: touches move the
 * focus, and typed text and keys then reach the focused field. The fixture starts an engine over a
 * 400 x 300 stage with two fields, and the tests check both the fields and whether the stage
 * reports text input as active.
 */
#include "platform/display/DisplayEngine.h"
#include "platform/display/NativeStage.h"
#include "platform/display/TextInput.h"

#include <gtest/gtest.h>

namespace zarrow::platform {
namespace {

class TextInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_engine.start();
        auto root = std::static_pointer_cast<Container>(m_engine.root());
        for (int i = 0; i < 2; ++i) {
            auto input = std::make_shared<TextInput>(200, 40, "Elan Book", 24, 0x333333, true, HAlign::Center, 10);
            // The fields are 40 high and 50 apart, so the first covers y 0 to 40 and the second 50
            // to 90; taps at y = 20 and y = 70 hit one each.
            input->setPosition(0, 50.0 * i);
            root->addChild(input);
            m_inputs.push_back(input);
        }
    }
    void TearDown() override { m_engine.dispose(); }
    void tap(double x, double y) {
        m_native.touch(0, TouchPhase::Began, x, y);
        m_native.touch(0, TouchPhase::Ended, x, y);
    }
    // The stage must be declared before the engine, which is constructed with it; members are
    // destroyed in reverse order, so the stage also outlives the engine.
    NativeStage m_native{400, 300};
    DisplayEngine m_engine{m_native, [] { return std::make_shared<Container>(); }, Rectangle(0, 0, 400, 300)};
    std::vector<std::shared_ptr<TextInput>> m_inputs;
};

TEST_F(TextInputTest, TypedTextGoesToTheFocusedFieldOnly) {
    m_native.textInput("lost");
    EXPECT_EQ(m_inputs[0]->text(), "") << "no focus, no text";
    EXPECT_FALSE(m_native.textInputActive());
    tap(100, 20);
    ASSERT_TRUE(m_inputs[0]->hasFocus());
    EXPECT_TRUE(m_native.textInputActive());
    m_native.textInput("ab\tc");
    m_native.textInput("é");
    EXPECT_EQ(m_inputs[0]->text(), "abcé") << "control characters are dropped";
    // The last character takes two bytes in UTF-8, so removing a single byte would leave a broken
    // sequence behind.
    m_native.keyDown(TextInput::KEY_BACKSPACE);
    EXPECT_EQ(m_inputs[0]->text(), "abc") << "a whole character goes";
    tap(100, 70);
    EXPECT_FALSE(m_inputs[0]->hasFocus());
    EXPECT_TRUE(m_inputs[1]->hasFocus());
    m_native.textInput("x");
    EXPECT_EQ(m_inputs[0]->text(), "abc");
    EXPECT_EQ(m_inputs[1]->text(), "x");
    int enters = 0;
    m_inputs[1]->addEventListener(TextInput::ENTER, [&](Event&) { ++enters; });
    m_native.keyDown(TextInput::KEY_RETURN);
    m_native.keyDown(TextInput::KEY_KEYPAD_ENTER);
    EXPECT_EQ(enters, 2);
    // The fixture's own list still holds the field, so it can be queried after leaving its parent.
    m_inputs[1]->removeFromParent();
    EXPECT_FALSE(m_inputs[1]->hasFocus()) << "off the stage, no focus";
    EXPECT_FALSE(m_native.textInputActive());
}

TEST_F(TextInputTest, OneLineHasABoundedLength) {
    m_inputs[0]->setFocus(true);
    m_native.textInput(std::string(300, 'a'));
    EXPECT_EQ(m_inputs[0]->text().size(), TextInput::MAX_LENGTH);
    // The limit counts bytes. The two-byte character would bring the text to MAX_LENGTH + 1, so it
    // is dropped whole and the text ends one byte short of the limit.
    m_inputs[0]->setText(std::string(TextInput::MAX_LENGTH - 1, 'b') + "é");
    EXPECT_EQ(m_inputs[0]->text().size(), TextInput::MAX_LENGTH - 1) << "never half a character";
}

} // namespace
} // namespace zarrow::platform
