/*
 * Loads the credits layout and its picture, shows them over a dimmed stage and takes everything
 * down again. queueScreenAssets names what to load; onAssetsLoaded builds atlas, layout and
 * helper, fades the layout in and only then connects the exit button. close fades out and ends in
 * disposeContents, which the destructor and a failed build also reach. m_closing and m_disposed
 * keep the closing and the teardown from running twice, and a disposed screen ignores assets that
 * arrive late.
 */
#include "ui/Map/CreditsScreen.h"

#include "Constants.h"
#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "foundation/Assets.h"
#include "logic/LogicFacade.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Tween.h"
#include "ui/DualScreenHelper.h"
#include "ui/PackLayout.h"
#include "ui/UILayers.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/LayoutDescriptor.h"
#include "util/PlatformUtils.h"

#include <iostream>

namespace zarrow {

CreditsScreen::CreditsScreen() : JITScreen(NAME) {}

CreditsScreen::~CreditsScreen() { disposeContents(); }

std::string CreditsScreen::versionText() {
    return "Version:" + Constants::VERSION + "." + Constants::MINOR_VERSION + "-" + Constants::SERVER_VERSION;
}

void CreditsScreen::loadAndDisplay(bool showLoading, bool hideLoadingOnComplete) {
    m_displaying = true;
    JITScreen::loadAndDisplay(showLoading, hideLoadingOnComplete);
}

void CreditsScreen::queueScreenAssets(platform::LoaderQueue& queue) {
    const std::string dir = "content/v" + Constants::VERSION + "/atlas/[PLATFORM]/";
    queue.append(platform::LoaderKind::Bytes, PlatformUtils::expand(dir + "credits.sym"), SYM_NAME);
    queue.append(platform::LoaderKind::Image, PlatformUtils::expand(dir + "credits.png"), ATLAS_NAME);
}

void CreditsScreen::onAssetsLoaded() {
    if (m_disposed) return;
    auto sym = loadedContent(SYM_NAME);
    auto image = loadedContent(ATLAS_NAME);
    // The steps depend on one another: layout data, texture, atlas over that texture, then the
    // parts built from the atlas. A std::exception from any of them is logged and clears what was
    // built so far, so the screen is not left half made.
    try {
        if (!sym || !sym->bytes || !image || !image->image) throw std::runtime_error("credits: the layout or its picture is not loaded");
        m_descriptor = LayoutDescriptor::read(*sym->bytes, loadedUrl(SYM_NAME), LayoutDescriptor::Kind::Symbol);
        m_texture = platform::Texture::fromBitmap(*image->image);
        m_atlas = std::make_shared<platform::TextureAtlas>(m_texture, m_descriptor["atlases"].at(0).get<std::string>(),
                                                           loadedUrl(SYM_NAME));
        Assets::registerAtlas(ATLAS_NAME, m_atlas, true);
        auto tree = ClipParser::parseFromObject(m_descriptor["pos"], m_atlas.get());
        if (!tree || !tree->asContainer()) throw std::runtime_error(loadedUrl(SYM_NAME) + ": the layout is not a group");
        m_layout = std::static_pointer_cast<platform::Container>(tree);
    } catch (const std::exception& e) {
        std::cerr << "zarrow: credits: " << e.what() << "\n";
        disposeContents();
        return;
    }
    m_helper = std::make_unique<DualScreenHelper>(m_layout, true);
    m_helper->visitComponent("version_label.text_efct", [this](platform::DisplayObject* field) { addExtraInfo(field); });
    m_dimmer = std::make_shared<ScreenBlocker>(0, 0.5);
    std::shared_ptr<platform::Container> layer;
    if (UILayers* layers = UILayers::current()) layer = layers->map();
    else layer = Zarrow::i().uiHolder();
    if (layer) {
        // The dimmer goes in first so that it lies beneath the layout.
        layer->addChild(m_dimmer);
        layer->addChild(m_layout);
    }
    m_displaying = true;
    m_layout->setAlpha(0);
    // A tap on the exit button during the fade does not close the screen, as the listener is added
    // when the fade completes.
    platform::Scheduler::i().tween(m_layout, FADE)->fadeTo(1).onComplete([this, alive = m_lifetime.token()] {
        if (!alive || m_closing || !m_helper) return;
        m_exitListener = platform::EventListener([this, alive](platform::Event&) {
            if (alive) close();
        });
        m_helper->visitEventListener("exitBtn", FrameButton::CLICK, m_exitListener);
    });
    PackLayout::follow(m_orientationListener, [this](bool landscape) {
        if (m_helper) m_helper->setOrientation(landscape);
    });
}

void CreditsScreen::addExtraInfo(platform::DisplayObject* part) {
    auto* field = dynamic_cast<platform::TextField*>(part);
    platform::Container* parent = field ? field->parent() : nullptr;
    if (!field || !parent) return;
    // The label gets the width of its grandparent less 10, so 300 becomes 290, and its parent
    // moves to x 0.
    if (platform::Container* grand = parent->parent()) field->setWidth(grand->width() - 10);
    parent->setX(0);
    LogicFacade* facade = Zarrow::i().playerIO();
    field->setText(facade ? facade->getUserID() : std::string());
    // The version line copies the label's look and sits 30 below it: a label at y 12 puts it at y
    // 42.
    auto version = std::make_shared<platform::TextField>(field->width(), field->height(), versionText(), field->fontName(),
                                                         field->fontSize(), field->color(), field->bold());
    version->setHAlign(field->hAlign());
    version->setPosition(field->x(), field->y() + 30);
    version->setName("versionLine_efct");
    parent->addChild(version);
}

void CreditsScreen::close() {
    if (m_closing || m_disposed) return;
    m_closing = true;
    // With no layout there is nothing to fade, as when the back key comes before the assets have
    // arrived.
    if (!m_layout) {
        disposeContents();
        return;
    }
    // Ends a fade-in still running, which would otherwise raise the alpha while the new tween
    // lowers it.
    platform::Scheduler::i().removeTweens(m_layout.get());
    platform::Scheduler::i().tween(m_layout, FADE)->fadeTo(0).onComplete([this, alive = m_lifetime.token()] {
        if (alive) disposeContents();
    });
}

void CreditsScreen::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(fromBackKey);
    // Only the back key starts the closing fade; with false the base class's work is all that
    // happens here.
    if (fromBackKey) close();
}

void CreditsScreen::disposeContents() {
    if (m_disposed) return;
    m_disposed = true;
    m_closing = false;
    m_displaying = false;
    PackLayout::stopFollowing(m_orientationListener);
    // Each part is moved to a local first, so the members are already empty while it is being
    // disposed. The layout goes before the atlas it was built from.
    if (auto dimmer = std::move(m_dimmer)) {
        dimmer->removeFromParent();
        dimmer->dispose();
    }
    if (auto layout = std::move(m_layout)) {
        platform::Scheduler::i().removeTweens(layout.get());
        layout->removeFromParent();
        layout->dispose();
    }
    if (auto helper = std::move(m_helper)) helper->dispose();
    if (m_atlas) Assets::disposeAtlas(ATLAS_NAME);
    m_atlas.reset();
    m_texture.reset();
    m_descriptor = platform::ObjectValue();
    JITScreen::destroyScreen(false);
}

} // namespace zarrow
