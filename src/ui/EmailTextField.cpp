/*
 * Lays a live text input over a layout's placeholder, hides the placeholder, and reports Enter to
 * its owner through a callback. The first focus clears the prompt and marks the text as the
 * player's, which text() relies on.
 */
#include "ui/EmailTextField.h"

#include "foundation/Locale.h"
#include "platform/display/Container.h"
#include "platform/display/TextInput.h"
#include "uiparser/ClipParser.h"

namespace zarrow {

EmailTextField::EmailTextField(platform::Container& variantRoot, std::function<void()> onEnter)
    : m_onEnter(std::move(onEnter)) {
    double x = 0, y = 0, width = 300, height = 40;
    if (auto placeholder = ClipParser::getChildByPath(variantRoot, "enterEmail.email_Label")) {
        // The input is added to the variant root, so the parent's offset is added: a placeholder
        // at 5 in a parent at 100 gives 105.
        x = placeholder->x() + (placeholder->parent() ? placeholder->parent()->x() : 0);
        y = placeholder->y() + (placeholder->parent() ? placeholder->parent()->y() : 0);
        width = placeholder->width();
        height = placeholder->height();
        placeholder->setVisible(false);
    }
    m_input = std::make_shared<platform::TextInput>(width, height, "Elan Book", 24, 0x333333, true,
                                                    platform::HAlign::Center, MARGIN);
    m_input->setPosition(x, y);
    m_input->setText(Locale::i().getString(PROMPT_KEY, PROMPT_TEXT));
    m_focusListener = m_input->addEventListener(platform::TextInput::FOCUS_IN, [this](platform::Event&) {
        if (m_focusedOnce) return;
        m_focusedOnce = true;
        m_input->setText("");
    });
    m_enterListener = m_input->addEventListener(platform::TextInput::ENTER, [this](platform::Event&) {
        // Taken out before the call, so a second Enter finds nothing and the callback may dispose
        // this field while it runs.
        auto fn = std::move(m_onEnter);
        m_onEnter = nullptr;
        if (fn) fn();
    });
    variantRoot.addChild(m_input);
}

EmailTextField::~EmailTextField() { dispose(); }

std::string EmailTextField::text() const { return m_input && m_focusedOnce ? m_input->text() : std::string(); }

void EmailTextField::dispose() {
    auto input = std::move(m_input);
    // The destructor disposes too, so a second call has to do nothing.
    if (!input) return;
    input->removeEventListener(platform::TextInput::FOCUS_IN, m_focusListener);
    input->removeEventListener(platform::TextInput::ENTER, m_enterListener);
    input->removeFromParent(true);
    m_onEnter = nullptr;
}

} // namespace zarrow
