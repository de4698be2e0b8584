/*
 * Builds a screen from a layout and an atlas picture, and turns load fractions into clock
 * positions. The constructor raises the global loading flag, adds the parsed tree to m_ui, hands
 * the clock a lookup by part name and then places the parts for the orientation. After that
 * partialLoad() picks a stretch of the turn and setProgress() moves within it. hide() and the
 * destructor both end in dispose(), which does its work once and lowers the flag again.
 */
#include "loading/LoadingScreen.h"

#include "Constants.h"
#include "Zarrow.h"
#include "platform/device/FileSystem.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/object/ObjectValue.h"
#include "uiparser/ClipParser.h"
#include "uiparser/LayoutDescriptor.h"

#include <iostream>

namespace zarrow {

namespace {
constexpr double kHalfDesignWidth = 568;
constexpr double kHandlePivotX = Constants::IS_MOBILE ? 15 : 10;
constexpr double kHandlePivotY = Constants::IS_MOBILE ? 30 : 21;

} // namespace

LoadingScreen::LoadingScreen(bool visible) {
    Zarrow::i().setIsLoadingScreen(true);
    m_offset = 0;
    m_factor = 1;
    // Made before the try block, so a failed load leaves an empty container: part() then finds
    // nothing, and the code below tests the parts for null.
    m_ui = std::make_shared<platform::Container>();
    const auto& dir = platform::FileSystem::i().appDirectory();
    try {
        const auto symPath = dir / Constants::LOADING_ATLAS;
        auto layout = std::make_shared<platform::ObjectValue>(
            LayoutDescriptor::read(platform::FileSystem::i().readBytes(symPath), symPath.string()));
        m_texture = platform::Texture::fromPngFile((dir / Constants::LOADING_IMAGE).string());
        const auto& atlases = (*layout)["atlases"];
        m_atlas = std::make_shared<platform::TextureAtlas>(m_texture, atlases.at(0).get<std::string>(),
                                                           Constants::LOADING_ATLAS);
        auto tree = ClipParser::parseFromObject((*layout)["pos"], m_atlas.get());
        if (tree && tree->asContainer()) m_ui->addChild(tree);
        m_layout = layout;
    } catch (const std::exception& e) {
        // A screen without its pictures still counts progress; loading goes on under it.
        std::cerr << "zarrow: loading screen: " << e.what() << "\n";
    }
    if (visible) {
        if (auto& holder = Zarrow::i().loadingHolder()) holder->addChild(m_ui);
        // Set even when there is no holder, so a later hide() still disposes the screen.
        m_visible = true;
    }
    m_clock.setUp([this](const char* name) { return part(name); }, kHandlePivotX, kHandlePivotY);
    if (Constants::IS_MOBILE) {
        if (auto& c2 = m_clock.clock2()) c2->setX(c2->x() - 0.5);
        if (auto& c5 = m_clock.clock5()) c5->setX(c5->x() - 0.5);
        m_text = part("text");
        m_availableOnFacebook = part("availableOnFacebook");
        m_logo = part("zarrowTheGame");
        // The layout positions are kept because applyOrientation() offsets from them; offsetting
        // from the current position would shift the parts further at each turn.
        if (m_availableOnFacebook) {
            m_availableOnFacebook->setVisible(false);
            m_facebookX = m_availableOnFacebook->x();
            m_facebookY = m_availableOnFacebook->y();
        }
        if (m_logo) {
            m_logoX = m_logo->x();
            m_logoY = m_logo->y();
        }
    }
    m_trademark = part("zarrowTheGame.tm");
    m_progress = 0;
    m_lastShown = 0;
    draw(0);
    // Comes after the positions are stored, since applyOrientation() reads them. Without a
    // rotation manager the screen is laid out as landscape.
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        m_orientationListener = RotationManager::makeListener([this](bool landscape) { applyOrientation(landscape); });
        rotation->addListener(m_orientationListener);
        rotation->adviceOrientation(*m_orientationListener);
    } else {
        applyOrientation(true);
    }
}

LoadingScreen::~LoadingScreen() { dispose(); }

std::shared_ptr<platform::DisplayObject> LoadingScreen::part(const std::string& name) const {
    if (!m_ui || m_ui->numChildren() == 0) return nullptr;
    auto* tree = m_ui->getChildAt(0)->asContainer();
    return tree ? ClipParser::getChildByPath(*tree, name) : nullptr;
}

void LoadingScreen::display(bool fromLogo) {
    if (m_disposed) return;
    if (m_trademark) m_trademark->setVisible(fromLogo);
    // The parts hidden here are not shown again by a later display(true); the trademark follows
    // the argument both ways.
    if (!fromLogo && !Constants::IS_MOBILE) {
        for (const char* name : {"alsoAvailableText_efct.text_efct", "googlePlayLogo", "appStoreLogo",
                                 "amazonAppLogo"}) {
            if (auto p = part(name)) p->setVisible(false);
        }
    }
    if (!m_visible) {
        m_visible = true;
        if (auto& holder = Zarrow::i().loadingHolder()) holder->addChild(m_ui);
        if (RotationManager* rotation = Zarrow::i().rotationManager()) {
            rotation->adviceOrientation(*m_orientationListener);
        }
    }
}

// Hiding is final: the screen is disposed, and display() then returns at once. A screen that is
// not visible is left as it is.
void LoadingScreen::hide() {
    if (m_visible) dispose();
}

void LoadingScreen::dispose() {
    // The guard keeps a late destructor from lowering the loading flag after a newer screen has
    // raised it.
    if (m_disposed) return;
    m_disposed = true;
    Zarrow::i().setIsLoadingScreen(false);
    // The listener captures this, so it is taken off before the object goes.
    if (m_orientationListener) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientationListener);
    }
    m_visible = false;
    if (m_ui) {
        if (auto* parent = m_ui->parent()) parent->removeChild(m_ui.get());
        m_ui->dispose();
    }
    m_atlas.reset();
    if (m_texture) m_texture->dispose();
    m_texture.reset();
}

void LoadingScreen::partialLoad(double offset, double factor) {
    m_offset = offset;
    m_factor = factor;
}

void LoadingScreen::setProgress(double fraction) {
    // With offset 0.5 and factor 0.25, a fraction of 0.4 gives 0.4 * 0.25 + 0.5 = 0.6; a following
    // position of 0.55 is recorded in m_progress but not drawn.
    const double p = fraction * m_factor + m_offset;
    m_progress = p;
    if (p < m_lastShown) return;
    m_lastShown = p;
    draw(p);
}

void LoadingScreen::draw(double p) { m_clock.draw(p); }

void LoadingScreen::applyOrientation(bool landscape) {
    if (!m_ui) return;
    m_ui->setPosition(0, 0);
    // Every Android device counts as wide screen.
    if (landscape) {
        if (m_logo) m_logo->setPosition(m_logoX - 50, m_logoY - 40);
        if (m_availableOnFacebook) m_availableOnFacebook->setPosition(m_facebookX - 50, m_facebookY - 40);
        m_ui->setPosition(0, -90);
    } else {
        // With the text at y 200 the line lies at 311, and a logo 200 wide starts at 568 - 100 =
        // 468, centred on the half width.
        const double lineY = (m_text ? m_text->y() : 0) + 111;
        if (m_logo) m_logo->setPosition(kHalfDesignWidth - m_logo->width() / 2, lineY);
        if (m_availableOnFacebook) m_availableOnFacebook->setPosition(kHalfDesignWidth + 50, lineY);
        m_ui->setPosition(-246, 128);
    }
}

} // namespace zarrow
