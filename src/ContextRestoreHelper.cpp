/*
 * Turns a report of a new GPU context into a staged restart that runs across frames. The engine's
 * hook only tears the game down and sets a flag; update does the rest, first putting up the
 * overlay and then, once the restore is allowed, starting the engine whose root callback
 * reconnects the facade and shows the map. The prevent and restore methods restart nothing
 * themselves: they set the permission and the logo that update reads. init detaches the overlay
 * and arms the hook, which update takes off again, so init must run before a further loss can be
 * noticed.
 */
#include "ContextRestoreHelper.h"
#include "ui/ShopScreen.h"
#include "platform/core/ResetRegistry.h"

#include "Zarrow.h"
#include "foundation/SfxMgr.h"
#include "logic/LogicFacade.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/NativeStage.h"
#include "platform/device/FileSystem.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

#include <iostream>

namespace zarrow {

namespace {
std::unique_ptr<ContextRestoreHelper>& slot() {
    static std::unique_ptr<ContextRestoreHelper> helper;
    return helper;
}
} // namespace

ContextRestoreHelper& ContextRestoreHelper::contextRestoreHelper() {
    if (!slot()) slot() = std::make_unique<ContextRestoreHelper>();
    return *slot();
}

void ContextRestoreHelper::resetForTests() { slot().reset(); }

bool ContextRestoreHelper::overlayShown() const { return m_overlay && m_overlay->parent(); }

void ContextRestoreHelper::init() {
    // The container is only detached; it and m_overlayMade stay, so a later loss shows the same
    // overlay again.
    if (overlayShown()) m_overlay->parent()->removeChild(m_overlay.get());
    armHook();
}

void ContextRestoreHelper::armHook() {
    if (auto* engine = platform::DisplayEngine::current()) {
        engine->setContextCreatedHook([this] { onContextReinitialized(); });
    }
}

void ContextRestoreHelper::onContextReinitialized() {
    Zarrow::i().dispose();
    m_restoreNecessary = true;
}

void ContextRestoreHelper::preventRestore(int32_t logoKind) {
    m_pendingLogo = logoKind;
    m_restoreAllowed = false;
}

// Holds the restore back until the next click on the native stage, which runs onClick and then
// gives the permission. Without a stage no listener is added.
void ContextRestoreHelper::preventRestoreUntilClick(int32_t logoKind, std::function<void()> onClick) {
    m_pendingLogo = logoKind;
    m_restoreAllowed = false;
    m_onClick = std::move(onClick);
    if (!m_stage) return;
    // An earlier listener goes first, so one click runs the callback once even after repeated
    // calls.
    if (m_clickListener) m_stage->removeEventListener(platform::NativeStage::CLICK, m_clickListener);
    m_clickListener = platform::EventListener([this](platform::Event&) {
        // Runs a copy, so the callback may set a new m_onClick without destroying the function
        // being run.
        if (auto fn = m_onClick) fn();
        restoreIfNeccessary();
    });
    m_stage->addEventListener(platform::NativeStage::CLICK, m_clickListener);
}

// Gives the permission and drops the waiting click listener. The restart itself comes with the
// next update, and the result tells whether one is due.
bool ContextRestoreHelper::restoreIfNeccessary() {
    if (m_stage && m_clickListener) m_stage->removeEventListener(platform::NativeStage::CLICK, m_clickListener);
    m_clickListener = {};
    m_restoreAllowed = true;
    return m_restoreNecessary;
}

bool ContextRestoreHelper::restoreIfNeccessaryAtClick() {
    if (m_restoreNecessary) {
        m_pendingLogo = OPERATION_COMPLETE_LOGO;
        if (m_stage) {
            if (m_clickOnceListener) m_stage->removeEventListener(platform::NativeStage::CLICK, m_clickOnceListener);
            m_clickOnceListener = platform::EventListener([this](platform::Event&) {
                m_stage->removeEventListener(platform::NativeStage::CLICK, m_clickOnceListener);
                restoreIfNeccessary();
            });
            m_stage->addEventListener(platform::NativeStage::CLICK, m_clickOnceListener);
        }
    } else {
        m_restoreAllowed = true;
    }
    return m_restoreNecessary;
}

// Swaps the overlay's logo; m_overlay must exist. Setting m_pendingLogo to -1 at the end marks the
// request as served, so update does not rebuild the logo each frame.
void ContextRestoreHelper::placeLogo(int32_t kind) {
    if (m_logo && m_logo->parent()) m_logo->parent()->removeChild(m_logo.get(), true);
    if (kind != NO_LOGO) m_logo = m_logoFactory ? m_logoFactory(kind) : builtInLogo(kind);
    else m_logo = nullptr;
    // The transparent picture: a 4 by 4 square that shows nothing.
    if (!m_logo) {
        auto blank = std::make_shared<platform::Quad>(4, 4, 0);
        blank->setAlpha(0);
        m_logo = blank;
    }
    if (m_stage) {
        m_logo->setX((m_stage->fullScreenWidth() - m_logo->width()) / 2);
        m_logo->setY((m_stage->fullScreenHeight() - m_logo->height()) / 2);
    }
    m_overlay->addChild(m_logo);
    m_shownLogo = kind;
    m_pendingLogo = -1;
}

std::shared_ptr<platform::DisplayObject> ContextRestoreHelper::builtInLogo(int32_t kind) {
    // Indexed by logo kind, so the order must match the constants 0 to 3: CONNECTING, 3, gives
    // "connecting".
    static const char* const names[] = {"productLogo", "pleaseWait", "operationComplete", "connecting"};
    if (kind < 0 || kind >= 4) return nullptr;
    try {
        // Loaded once and kept; if loading throws, m_pictures stays null and the next logo tries
        // again.
        if (!m_pictures) {
            auto& files = platform::FileSystem::i();
            auto texture = platform::Texture::fromPngFile((files.appDirectory() / RESTORE_IMAGE).string());
            m_pictures = std::make_shared<platform::TextureAtlas>(
                texture, files.readText(files.appDirectory() / RESTORE_ATLAS), RESTORE_ATLAS);
        }
        auto region = m_pictures->getTexture(names[kind]);
        return region ? std::make_shared<platform::Image>(region) : nullptr;
    } catch (const std::exception& e) {
        // Without the pictures the overlay is plain black.
        std::cerr << "zarrow: restore pictures: " << e.what() << "\n";
        return nullptr;
    }
}

void ContextRestoreHelper::makeOverlayContent() {
    if (m_overlayMade || !m_stage) return;
    m_overlay = std::make_shared<platform::Container>();
    m_overlay->addChild(
        std::make_shared<platform::Quad>(m_stage->fullScreenWidth(), m_stage->fullScreenHeight(), 0x000000));
    placeLogo(m_pendingLogo);
    m_overlayMade = true;
}

bool ContextRestoreHelper::update() {
    if (!m_restoreNecessary) return false;
    if (!overlayShown()) {
        makeOverlayContent();
        if (m_overlay && m_stage) m_stage->overlay()->addChild(m_overlay);
    } else if (m_pendingLogo != -1) {
        placeLogo(m_pendingLogo);
    }
    if (!m_restoreAllowed) return false;
    // Cleared before the starter runs, so the next update cannot start a second engine.
    m_restoreNecessary = false;
    if (auto* engine = platform::DisplayEngine::current()) {
        engine->setContextCreatedHook(nullptr);
    }
    if (SfxMgr* sfx = SfxMgr::i()) sfx->clearSounds();
    if (m_engineStarter) {
        m_engineStarter([this](std::shared_ptr<platform::Container> root) { onRootCreated(std::move(root)); });
    }
    return true;
}

void ContextRestoreHelper::onRootCreated(std::shared_ptr<platform::Container> root) {
    // The map is emptied before the calls, so a listener runs for one restore only and may
    // register again for the next without disturbing this loop.
    auto listeners = std::move(m_listeners);
    m_listeners.clear();
    for (auto& [key, fn] : listeners) {
        // removeRestoreListener leaves its key in the map with an empty function, which is skipped
        // here.
        if (fn) fn();
    }
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    facade->disconnect();
    facade->init(
        [root] {
            ShopScreen::restoreShops();
            Zarrow::i().initViewHolders(root);
            Zarrow::i().displayMap();
        },
        [](const std::string&) {});
}

} // namespace zarrow

namespace {
// Its overlay belongs to the stage of the run that made it.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "ContextRestoreHelper",
    [] {
        zarrow::ContextRestoreHelper::resetForTests();
    },
    zarrow::platform::ResetRegistry::GAME);
} // namespace
