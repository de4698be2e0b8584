#include "ui/MessagePopup.h"

#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

#include <vector>

namespace zarrow {

namespace {
std::vector<std::weak_ptr<MessagePopup>>& shownPopups() {
    static std::vector<std::weak_ptr<MessagePopup>> popups;
    return popups;
}
constexpr double kStageWidth = 1136;
constexpr double kStageHeight = 640;
constexpr double kPanelWidth = 560;
constexpr double kPanelHeight = 220;
} // namespace

MessagePopup::MessagePopup() {
    m_ui = std::make_shared<platform::Container>();
    m_ui->addChild(std::make_shared<ScreenBlocker>(0, 0.5));
    auto panel = std::make_shared<platform::Quad>(kPanelWidth, kPanelHeight, 0x2a1f4a);
    panel->setPosition((kStageWidth - kPanelWidth) / 2, (kStageHeight - kPanelHeight) / 2);
    m_ui->addChild(panel);
    m_field = std::make_shared<platform::TextField>(kPanelWidth - 40, kPanelHeight - 80, "", "Arial", 22, 0xffffff);
    m_field->setHAlign(platform::HAlign::Center);
    m_field->setPosition(panel->x() + 20, panel->y() + 20);
    m_ui->addChild(m_field);
    auto ok = std::make_shared<platform::TextField>(kPanelWidth - 40, 40, "OK", "Arial", 22, 0xffd24a, true);
    ok->setHAlign(platform::HAlign::Center);
    ok->setPosition(panel->x() + 20, panel->y() + kPanelHeight - 56);
    m_ui->addChild(ok);
    m_ui->addEventListener(platform::DisplayEvent::TOUCH, platform::EventListener([this](platform::Event& e) {
        auto& touch = static_cast<platform::TouchEvent&>(e);
        if (touch.getTouch(m_ui.get(), platform::TouchPhase::Ended)) close();
    }));
}

MessagePopup::~MessagePopup() {
    if (m_ui) m_ui->dispose();
}

void MessagePopup::changeText(const std::string& text) {
    m_text = text;
    m_field->setText(text);
}

bool MessagePopup::shown() const { return m_ui && m_ui->parent(); }

int32_t MessagePopup::openCount() {
    std::erase_if(shownPopups(), [](const auto& p) { return p.expired() || !p.lock()->shown(); });
    return static_cast<int32_t>(shownPopups().size());
}

std::shared_ptr<MessagePopup> MessagePopup::current() {
    return openCount() > 0 ? shownPopups().back().lock() : nullptr;
}

void MessagePopup::resetForTests() {
    for (auto& weak : shownPopups()) {
        if (auto popup = weak.lock()) {
            if (popup->shown()) popup->m_ui->parent()->removeChild(popup->m_ui.get());
            popup->m_closeCallback = nullptr;
            popup->m_self.reset();
        }
    }
    shownPopups().clear();
}

void MessagePopup::display() {
    // Over everything: on top of the root, above the loading holder.
    auto& root = Zarrow::i().holder();
    if (!root || shown()) return;
    root->addChild(m_ui);
    m_self = shared_from_this();
    shownPopups().push_back(m_self);
}

void MessagePopup::close() {
    if (!shown()) return;
    auto keep = std::move(m_self);
    m_ui->parent()->removeChild(m_ui.get());
    if (auto fn = std::move(m_closeCallback)) {
        m_closeCallback = nullptr;
        fn();
    }
}

} // namespace zarrow
