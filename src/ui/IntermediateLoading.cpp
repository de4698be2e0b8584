/*
 * Shows a loading clock, with an optional cancel button, above a blocker.
 * QueueInitializationAssets queues the layout and picture, init builds the single instance once
 * both are loaded, and display, forceProgress and hide act on it or do nothing while there is
 * none. Between showings the instance stays built but leaves the display and stops following
 * rotation.
 */
#include "ui/IntermediateLoading.h"

#include "Constants.h"
#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "foundation/Assets.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/LayoutDescriptor.h"
#include "util/PlatformUtils.h"

#include <iostream>

namespace zarrow {

namespace {
std::unique_ptr<IntermediateLoading>& slot() {
    static std::unique_ptr<IntermediateLoading> instance;
    return instance;
}
// The two items last queued, released by the next hide.
std::vector<std::pair<std::weak_ptr<platform::LoaderQueue>, std::string>>& queued() {
    // Weak pointers, so the list keeps no queue alive; a queue that has gone by the next hide is
    // skipped.
    static std::vector<std::pair<std::weak_ptr<platform::LoaderQueue>, std::string>> items;
    return items;
}
const bool registered = platform::ResetRegistry::add(
    "IntermediateLoading",
    [] {
        slot().reset();
        queued().clear();
    },
    platform::ResetRegistry::GAME);

constexpr double kHandlePivotX = Constants::IS_MOBILE ? 7 : 5;
constexpr double kHandlePivotY = Constants::IS_MOBILE ? 16 : 12;

std::string assetPath(const std::string& file) {
    return PlatformUtils::expand("content/v" + Constants::VERSION + "/atlas/[PLATFORM]/" + file);
}
} // namespace

void IntermediateLoading::QueueInitializationAssets(platform::LoaderQueue& queue) {
    // init finds both items by these names, not through the queue, so the names here and there
    // must agree.
    queue.append(platform::LoaderKind::Bytes, assetPath("intermediateLoading.sym"), SYM_NAME);
    queue.append(platform::LoaderKind::Image, assetPath("intermediateLoading.png"), ATLAS_NAME);
    queued().clear();
    // The queue must be owned by a shared_ptr, or this throws.
    auto self = queue.shared_from_this();
    queued().emplace_back(self, SYM_NAME);
    queued().emplace_back(self, ATLAS_NAME);
}

// Does nothing once an instance exists. Missing assets or a failed build are logged and leave
// none, so init can be called again later.
void IntermediateLoading::init() {
    if (slot()) return;
    const platform::LoaderItem* sym = platform::LoaderQueue::findLoaded(SYM_NAME);
    const platform::LoaderItem* image = platform::LoaderQueue::findLoaded(ATLAS_NAME);
    if (!sym || !image || !sym->content()->bytes || !image->content()->image) {
        std::cerr << "zarrow: loading indicator: its layout or picture is not loaded\n";
        return;
    }
    try {
        auto layout = LayoutDescriptor::read(*sym->content()->bytes, sym->url(), LayoutDescriptor::Kind::Symbol);
        auto texture = platform::Texture::fromBitmap(*image->content()->image);
        // The slot is filled only after the constructor has finished, so an exception leaves no
        // half-built instance behind.
        slot().reset(new IntermediateLoading(std::move(layout), std::move(texture)));
    } catch (const std::exception& e) {
        std::cerr << "zarrow: loading indicator: " << e.what() << "\n";
    }
}

IntermediateLoading* IntermediateLoading::instance() { return slot().get(); }

IntermediateLoading::IntermediateLoading(platform::ObjectValue layout, std::shared_ptr<platform::Texture> texture)
    : m_layout(std::move(layout)), m_texture(std::move(texture)) {
    const auto& atlases = m_layout["atlases"];
    m_atlas = std::make_shared<platform::TextureAtlas>(m_texture, atlases.at(0).get<std::string>(), SYM_NAME);
    Assets::registerAtlas(ATLAS_NAME, m_atlas);
    m_ui = std::make_shared<platform::Container>();
    // The parsed tree must stay the first child: part looks up its paths in child 0.
    if (auto tree = ClipParser::parseFromObject(m_layout["pos"], m_atlas.get())) m_ui->addChild(tree);
    // Touch is off until show receives a cancel callback, as there is nothing to press before
    // that.
    m_ui->setTouchable(false);

    // Null when the layout has no such part or it is not a FrameButton; each later use tests for
    // that, and the indicator then works without cancelling.
    m_cancelButton = std::dynamic_pointer_cast<FrameButton>(part("cancellBtn"));
    if (m_cancelButton) {
        m_cancelListener = m_cancelButton->addEventListener(FrameButton::CLICK, [this](platform::Event&) { onCancel(); });
        m_cancelButton->setVisible(false);
    }
    m_clock.setUp([this](const char* name) { return part(name); }, kHandlePivotX, kHandlePivotY);
    if (Constants::IS_MOBILE) {
        if (auto& c2 = m_clock.clock2()) c2->setX(c2->x() - 0.5);
        if (auto& c5 = m_clock.clock5()) c5->setX(c5->x() - 0.5);
    }
    m_orientationListener = RotationManager::makeListener([this](bool landscape) { applyOrientation(landscape); });
    draw(0);
    // Sets the position once without registering; the listener is added only while the indicator
    // is shown. Without a rotation manager the landscape position is used.
    if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->adviceOrientation(*m_orientationListener);
    else applyOrientation(true);
}

IntermediateLoading::~IntermediateLoading() {
    if (m_following) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientationListener);
    }
    if (m_cancelButton) m_cancelButton->removeEventListener(FrameButton::CLICK, m_cancelListener);
    if (m_ui) {
        m_ui->removeFromParent();
        m_ui->dispose();
    }
    if (m_blocker) m_blocker->removeFromParent(true);
    // Another atlas may have been registered under the name since, so it is disposed only if it is
    // still this one.
    if (Assets::getAtlas(ATLAS_NAME) == m_atlas) Assets::disposeAtlas(ATLAS_NAME);
    if (m_texture) m_texture->dispose();
}

std::shared_ptr<platform::DisplayObject> IntermediateLoading::part(const std::string& path) const {
    if (!m_ui || m_ui->numChildren() == 0) return nullptr;
    auto* tree = m_ui->getChildAt(0)->asContainer();
    return tree ? ClipParser::getChildByPath(*tree, path) : nullptr;
}

bool IntermediateLoading::shown() const { return m_ui && m_ui->parent(); }

void IntermediateLoading::display(std::function<void()> onCancel) {
    if (auto* self = instance()) self->show(std::move(onCancel));
}

void IntermediateLoading::forceProgress(double value) {
    if (auto* self = instance()) self->setProgress(value);
}

void IntermediateLoading::hide() {
    if (auto* self = instance()) self->remove();
}

// A call without a callback leaves an earlier callback and its button in place; they go with a
// cancel or a hide.
void IntermediateLoading::show(std::function<void()> onCancel) {
    if (onCancel) {
        m_onCancel = std::move(onCancel);
        if (m_cancelButton) m_cancelButton->setVisible(true);
        m_ui->setTouchable(true);
    }
    m_progress = 0;
    // Without this reset the progress of a new load would be ignored until it passed that of the
    // last one.
    m_lastProgress = 0;
    // Drawn empty: a display after a finished load would otherwise show a full clock until progress comes.
    draw(0);
    if (!m_blocker) m_blocker = std::make_shared<ScreenBlocker>(0, 0);
    if (auto& holder = Zarrow::i().loadingHolder()) {
        // The blocker goes in first, so the indicator lies above it and its cancel button can be
        // reached.
        holder->addChild(m_blocker);
        holder->addChild(m_ui);
    }
    RotationManager* rotation = Zarrow::i().rotationManager();
    // Repeated displays register the listener once, which matches the single removal in remove.
    if (rotation && !m_following) {
        rotation->addListener(m_orientationListener);
        m_following = true;
    }
    if (rotation) rotation->adviceOrientation(*m_orientationListener);
    else applyOrientation(true);
}

// The clock does not run backwards: after 0.6, a value of 0.4 is stored in m_progress but not
// drawn, and 0.7 moves the clock on.
void IntermediateLoading::setProgress(double value) {
    m_progress = value;
    if (value < m_lastProgress) return;
    m_lastProgress = value;
    draw(value);
}

void IntermediateLoading::remove() {
    m_onCancel = nullptr;
    if (m_cancelButton) m_cancelButton->setVisible(false);
    m_ui->setTouchable(false);
    m_ui->removeFromParent();
    if (m_following) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientationListener);
        m_following = false;
    }
    for (auto& [weakQueue, name] : queued()) {
        if (auto queue = weakQueue.lock()) {
            // Only loaded items are released; one still loading is left alone. The list is emptied
            // either way, so a later hide does not return to it.
            if (auto* item = queue->getItem(name); item && item->loaded()) platform::LoaderQueue::disposeItem(name, true);
        }
    }
    queued().clear();
    if (auto blocker = std::move(m_blocker)) blocker->removeFromParent(true);
}

void IntermediateLoading::onCancel() {
    if (!m_onCancel) return;
    // Taken out before the call, so a callback that leads back here does not run twice. hide then
    // looks the instance up again, does nothing if the callback has destroyed it, and also takes
    // down a display the callback made.
    auto fn = std::move(m_onCancel);
    m_onCancel = nullptr;
    fn();
    hide();
}

void IntermediateLoading::draw(double p) { m_clock.draw(p); }

void IntermediateLoading::applyOrientation(bool landscape) {
    // Every Android device counts as wide screen.
    if (landscape) m_ui->setPosition(0, -90);
    else m_ui->setPosition(-252, 0);
}

} // namespace zarrow
