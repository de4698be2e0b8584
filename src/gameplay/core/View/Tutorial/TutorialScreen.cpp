#include "gameplay/core/View/Tutorial/TutorialScreen.h"

#include "Zarrow.h"
#include "foundation/Time.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Tutorial/Tutorial.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "loading/AtlasPack.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"
#include "uiparser/ClipParser.h"

#include <algorithm>
#include <iostream>

namespace zarrow {

namespace {
std::pair<double, double> stageSize() {
    platform::DisplayEngine* engine = platform::DisplayEngine::current();
    if (engine && engine->stage()) return {engine->stage()->stageWidth(), engine->stage()->stageHeight()};
    return {1136, 640};
}
} // namespace

TutorialScreen::TutorialScreen(std::string horizontal, std::string vertical)
    : m_horizontal(std::move(horizontal)), m_vertical(std::move(vertical)) {
    m_noDisplay = m_horizontal == "none";
    const bool right = m_horizontal == Tutorial::RIGHT;
    const std::string& layoutName = right ? RIGHT_LAYOUT : LEFT_LAYOUT;
    m_textPath = right ? RIGHT_TEXT : LEFT_TEXT;
    GameAtlasPack& pack = GameAtlasPack::i();
    try {
        if (pack.descriptor() && pack.atlas()) {
            auto& symbols = (*pack.descriptor())["pos"];
            if (auto it = symbols.find(layoutName); it != symbols.end() && it->is_object()) {
                m_node = *it;
                m_layout = std::dynamic_pointer_cast<platform::Container>(
                    ClipParser::parseFromObject(m_node, pack.atlas().get()));
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "zarrow: tutorial companion: " << e.what() << "\n";
    }
    // Without the pack (tools, tests of the engine) an empty layout keeps the timings.
    if (!m_layout) m_layout = std::make_shared<platform::Container>();
    m_layout->setTouchable(false);
    m_orientation = RotationManager::makeListener([this](bool landscape) { onDeviceRotation(landscape); });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_orientation);
        rotation->adviceOrientation(*m_orientation);
    } else {
        const auto [w, h] = stageSize();
        onDeviceRotation(w >= h);
    }
}

TutorialScreen::~TutorialScreen() {
    removeOrientation();
    if (m_layout) {
        platform::Scheduler::i().removeTweens(m_layout.get());
        m_layout->removeFromParent();
    }
}

void TutorialScreen::removeOrientation() {
    if (!m_orientation) return;
    if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientation);
    m_orientation.reset();
}

void TutorialScreen::onDeviceRotation(bool landscape) {
    if (!m_layout) return;
    const auto [w, h] = stageSize();
    const auto bounds = m_layout->getBounds(m_layout.get());
    if (m_horizontal == Tutorial::LEFT) {
        m_layout->setPivotX(0);
        m_layout->setX(0);
    } else {
        // Android counts every device as wide: the companion keeps clear of the landscape edge.
        m_layout->setPivotX(bounds.width);
        m_layout->setX(w - (landscape ? LANDSCAPE_INSET : 0));
    }
    if (m_vertical == Tutorial::TOP) {
        m_layout->setPivotY(0);
        m_layout->setY(0);
    } else {
        m_layout->setPivotY(bounds.height);
        m_layout->setY(h - BOTTOM_INSET);
    }
}

std::shared_ptr<platform::DisplayObject> TutorialScreen::textField() const {
    return LayoutParts::find(m_layout.get(), m_textPath);
}

std::string TutorialScreen::text() const { return LayoutParts::text(m_layout.get(), m_textPath); }

void TutorialScreen::display(std::function<void()> onOpened) {
    m_open = true;
    m_layout->setAlpha(0);
    if (Layers* layers = Layers::current()) layers->hud().addChild(m_layout);
    if (m_noDisplay) {
        m_layout->setVisible(false);
        if (onOpened) onOpened();
        return;
    }
    platform::Scheduler::i().tween(m_layout, FADE_IN)->fadeTo(1).onComplete(
        [alive = m_lifetime.token(), onOpened = std::move(onOpened)] {
            if (alive && onOpened) onOpened();
        });
}

void TutorialScreen::setText(const std::string& text) {
    auto field = textField();
    if (!m_open || !field) {
        LayoutParts::setText(m_layout.get(), m_textPath, text);
        return;
    }
    stepTextOut(text);
}

void TutorialScreen::stepTextOut(std::string text) {
    auto field = textField();
    if (!field) return;
    const double alpha = field->alpha() - FADE_SPEED * Time::i().elapsedTime();
    if (alpha <= 0) {
        field->setAlpha(0);
        LayoutParts::setText(m_layout.get(), m_textPath, text);
        stepTextIn();
        return;
    }
    field->setAlpha(alpha);
    platform::Scheduler::i().delayCall([this, alive = m_lifetime.token(), text = std::move(text)]() mutable {
        if (alive) stepTextOut(std::move(text));
    }, 1.0 / 24);
}

void TutorialScreen::stepTextIn() {
    auto field = textField();
    if (!field) return;
    const double alpha = std::min(1.0, field->alpha() + FADE_SPEED * Time::i().elapsedTime());
    field->setAlpha(alpha);
    if (alpha >= 1) return;
    platform::Scheduler::i().delayCall([this, alive = m_lifetime.token()] {
        if (alive) stepTextIn();
    }, STEP);
}

void TutorialScreen::hide(std::function<void()> onHidden) {
    if (m_hiding) return;
    m_hiding = true;
    // A hide during the fade-in takes over from it.
    platform::Scheduler::i().removeTweens(m_layout.get());
    stepHide(std::move(onHidden));
}

void TutorialScreen::stepHide(std::function<void()> onHidden) {
    const double alpha = m_layout->alpha() - FADE_SPEED * Time::i().elapsedTime();
    if (alpha <= 0 || m_noDisplay) {
        m_layout->setAlpha(0);
        m_layout->removeFromParent();
        m_open = false;
        removeOrientation();
        if (onHidden) onHidden();
        return;
    }
    m_layout->setAlpha(alpha);
    platform::Scheduler::i().delayCall([this, alive = m_lifetime.token(), onHidden = std::move(onHidden)]() mutable {
        if (alive) stepHide(std::move(onHidden));
    }, STEP);
}

} // namespace zarrow
