/*
 * Builds the rating popup from its atlas and layout files, fades it in, accepts one button press
 * and fades out again. A fade is a chain of steps, each moving the alpha by the elapsed time and
 * scheduling the next. disposeContents ends the popup, whether it is reached from the last
 * fade-out step, the destructor or the controller. Deferred steps and listeners carry a lifetime
 * token, so they do nothing after that.
 */
#include "services/RateBoxPopup.h"

#include "Constants.h"
#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "foundation/Assets.h"
#include "foundation/DeferredProcessManager.h"
#include "foundation/Time.h"
#include "platform/device/FileSystem.h"
#include "platform/device/Settings.h"
#include "platform/device/UrlOpener.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/LayoutDescriptor.h"

#include <iostream>

namespace zarrow {

RateBoxPopup::RateBoxPopup() {
    const auto dir = platform::FileSystem::i().appDirectory();
    const auto symPath = dir / Constants::RATEBOX_ATLAS;
    try {
        m_descriptor = LayoutDescriptor::read(platform::FileSystem::i().readBytes(symPath), symPath.string(),
                                              LayoutDescriptor::Kind::Symbol);
        m_texture = platform::Texture::fromPngFile((dir / Constants::RATEBOX_IMAGE).string());
        m_atlas = std::make_shared<platform::TextureAtlas>(m_texture, m_descriptor["atlases"].at(0).get<std::string>(),
                                                           Constants::RATEBOX_ATLAS);
        // Registered under a fixed name, by which disposeContents gives it up again.
        Assets::registerAtlas(ATLAS_NAME, m_atlas, true);
        m_layout = std::dynamic_pointer_cast<platform::Container>(ClipParser::parseFromObject(m_descriptor["pos"], m_atlas.get()));
        if (!m_layout) throw std::runtime_error(symPath.string() + ": the layout is not a group");
    } catch (const std::exception& e) {
        std::cerr << "zarrow: rating popup: " << e.what() << "\n";
        // After a failure an empty container takes the layout's place, so the code below can use
        // it without a null check. Message and buttons are then simply not found.
        m_layout = std::make_shared<platform::Container>();
    }
    m_layout->setAlpha(0);
    m_message = std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*m_layout, MESSAGE_PATH));
    m_blocker = std::make_shared<ScreenBlocker>(0, 0.5);
    if (const auto& holder = Zarrow::i().loadingHolder()) {
        holder->addChild(m_blocker);
        holder->addChild(m_layout);
    }
    const platform::Lifetime::Token alive = m_lifetime.token();
    // The name is copied into the listener because the listener outlives this call. The listener
    // itself is kept in a member, and a button missing from the layout is skipped.
    auto wire = [&](const char* name, platform::EventListener& listener) {
        listener = platform::EventListener([this, alive, name = std::string(name)](platform::Event&) {
            if (alive) press(name);
        });
        if (auto button = std::dynamic_pointer_cast<FrameButton>(ClipParser::getChildByPath(*m_layout, name)))
            button->addEventListener(FrameButton::CLICK, listener);
    };
    wire("yesBtn", m_yes);
    wire("laterBtn", m_later);
    wire("neverBtn", m_never);
    wire("xBtn", m_close);
    // Kept in a member so that disposeContents can remove the very same listener.
    m_rotation = RotationManager::makeListener([this, alive](bool) {
        if (alive) centre();
    });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->addListener(m_rotation);
    centre();
}

RateBoxPopup::~RateBoxPopup() { disposeContents(); }

void RateBoxPopup::centre() {
    auto* engine = platform::DisplayEngine::current();
    if (!engine || !m_layout) return;
    // Half the free space goes on each side: a layout 600 wide on a stage of 1136 starts at 268. A
    // layout larger than the stage gets a negative position.
    m_layout->setX((engine->stage()->stageWidth() - m_layout->width()) * 0.5);
    m_layout->setY((engine->stage()->stageHeight() - m_layout->height()) * 0.5);
}

void RateBoxPopup::schedule(std::function<void()> step) {
    // The token is taken when the step is scheduled. If the popup is disposed of before the step
    // is due, the check fails and the captured this is not used.
    Time::i().deferredProcesses().addProcess(Constants::FACTOR_24, [alive = m_lifetime.token(), step = std::move(step)] {
        if (alive) step();
    });
}

void RateBoxPopup::press(const std::string& button) {
    // The first press sets m_pressed and nothing here clears it, so a second click during the
    // fade-out cannot send another answer.
    if (m_pressed || m_disposed) return;
    m_pressed = true;
    std::optional<int32_t> result;
    if (button == "yesBtn") {
        const std::string page = platform::Settings::i().get(STORE_PAGE_SETTING);
        // Without a configured page nothing opens, but the answer still counts as Yes.
        if (!page.empty()) platform::UrlOpener::i().open(page);
        result = 1;
    } else if (button == "laterBtn") {
        result = 0;
    } else if (button == "neverBtn") {
        result = -1;
    }
    // The close button leaves the result empty, so the popup goes away without an answer. The
    // callback has to run before close, since the fade-out can end in disposeContents, which
    // clears it.
    if (result && m_callback) m_callback(*result);
    close();
}

void RateBoxPopup::changeText(const std::string& text) {
    if (!m_message) return;
    // While the popup is still invisible the text is set at once; this is the path when the text
    // is changed before display. A visible popup fades the old text out and the new one in.
    if (m_alpha <= 0) {
        m_message->setText(text);
        return;
    }
    fadeText(text, true);
}

void RateBoxPopup::fadeText(const std::string& text, bool out) {
    if (m_disposed || !m_message) return;
    const double step = FADE_SPEED * Time::i().elapsedTime();
    if (out) {
        m_textAlpha -= step;
        // The text is swapped at alpha 0, so the change itself is not seen. From 1 with steps of
        // 0.4 the alpha goes 0.6, 0.2, 0 with the new text, 0.4, 0.8 and 1, where the chain ends.
        if (m_textAlpha <= 0) {
            m_textAlpha = 0;
            m_message->setText(text);
            out = false;
        }
    } else {
        m_textAlpha += step;
        if (m_textAlpha >= 1) {
            m_message->setAlpha(1);
            m_textAlpha = 1;
            return;
        }
    }
    m_message->setAlpha(m_textAlpha);
    schedule([this, text, out] { fadeText(text, out); });
}

void RateBoxPopup::display() {
    if (m_disposed) {
        disposeContents();
        return;
    }
    fadeIn();
}

void RateBoxPopup::fadeIn() {
    if (m_disposed) return;
    m_alpha += FADE_SPEED * Time::i().elapsedTime();
    // Reaching exactly 1 still schedules one more step; the step that passes 1 clamps the alpha
    // and ends the chain.
    if (m_alpha > 1) {
        m_alpha = 1;
        m_layout->setAlpha(1);
        // A holder that was not there at construction receives the blocker and the layout now.
        if (const auto& holder = Zarrow::i().loadingHolder()) {
            holder->addChild(m_blocker);
            holder->addChild(m_layout);
        }
        return;
    }
    m_layout->setAlpha(m_alpha);
    schedule([this] { fadeIn(); });
}

void RateBoxPopup::close() { fadeOut(); }

void RateBoxPopup::fadeOut() {
    if (m_disposed) return;
    m_alpha -= FADE_SPEED * Time::i().elapsedTime();
    // The step that falls below 0 disposes of the popup and schedules nothing further.
    if (m_alpha < 0) {
        m_alpha = 0;
        disposeContents();
        return;
    }
    m_layout->setAlpha(m_alpha);
    schedule([this] { fadeOut(); });
}

void RateBoxPopup::disposeContents() {
    // Disposal can be asked for more than once, as when the destructor follows a finished
    // fade-out. The flag is set before anything is torn down, so a nested call returns here too.
    if (m_disposed) return;
    m_disposed = true;
    m_pressed = true;
    m_callback = nullptr;
    // Each display object is moved out of its member first, so code that runs during its removal
    // already finds the member null.
    if (auto message = std::move(m_message)) message->removeFromParent();
    if (auto blocker = std::move(m_blocker)) {
        blocker->removeFromParent();
        blocker->dispose();
    }
    // Without an atlas of its own, after a failed load, the popup leaves the registered name
    // alone.
    if (m_atlas) Assets::disposeAtlas(ATLAS_NAME);
    m_atlas.reset();
    m_texture.reset();
    m_descriptor = platform::ObjectValue();
    if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_rotation);
    if (auto layout = std::move(m_layout)) {
        layout->removeFromParent();
        layout->dispose();
    }
    // Invalidates the tokens held by scheduled steps and by the button and rotation listeners, so
    // a late call ends at its check.
    m_lifetime.reset();
}

} // namespace zarrow
