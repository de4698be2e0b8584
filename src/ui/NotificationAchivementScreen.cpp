/*
 * Shows one achievement toast and takes it down by timer. display puts the toast in a static slot
 * and loads it; loadAndDisplay makes it hold itself, and onAssetsLoaded builds the layout,
 * attaches it to a host and chains fade in, wait and fade out. The timer, the host leaving the
 * stage, a failed layout and the reset all end in remove, which runs its body once and lets go of
 * the slot and the self reference.
 */
#include "ui/NotificationAchivementScreen.h"

#include "Zarrow.h"
#include "foundation/Locale.h"
#include "gameplay/core/View/Board/Layers.h"
#include "loading/AtlasPack.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "progress/AchivementType.h"
#include "ui/DualScreenHelper.h"
#include "ui/PackLayout.h"
#include "ui/UILayers.h"

#include <iostream>

namespace zarrow {

namespace {
std::shared_ptr<NotificationAchivementScreen>& slot() {
    static std::shared_ptr<NotificationAchivementScreen> toast;
    return toast;
}
// A toast holds itself until it goes: the reset takes it away, or it outlives the run.
const bool registered = platform::ResetRegistry::add(
    "NotificationAchivementScreen",
    [] {
        NotificationAchivementScreen::disposeOpen();
        slot().reset();
    },
    platform::ResetRegistry::GAME);
} // namespace

bool NotificationAchivementScreen::displaying() { return slot() != nullptr; }
NotificationAchivementScreen* NotificationAchivementScreen::current() { return slot().get(); }

void NotificationAchivementScreen::disposeOpen() {
    // The local copy keeps the toast alive while remove clears the slot.
    if (auto toast = slot()) toast->remove();
}

void NotificationAchivementScreen::display(bool ingame, const std::string& achievementId) {
    if (slot()) return;
    auto toast = std::make_shared<NotificationAchivementScreen>(ingame, achievementId);
    slot() = toast;
    toast->loadAndDisplay(false, false);
}

NotificationAchivementScreen::NotificationAchivementScreen(bool ingame, std::string id)
    : JITScreen(NAME), m_ingame(ingame), m_achivementID(std::move(id)),
      m_achivementType(AchivementType::fromID(m_achivementID)) {}

void NotificationAchivementScreen::loadAndDisplay(bool showLoading, bool hideLoadingOnComplete) {
    if (m_disposed || m_self) return;
    // shared_from_this needs an owning shared_ptr, so the toast has to come from make_shared, as
    // in display. A non-null m_self also marks a load already started.
    m_self = shared_from_this();
    JITScreen::loadAndDisplay(showLoading, hideLoadingOnComplete);
}

void NotificationAchivementScreen::queueScreenAssets(platform::LoaderQueue& queue) {
    AchivementType::QueueAssetsBigAchievement(queue, m_achivementID);
}

void NotificationAchivementScreen::onAssetsLoaded() {
    // The load may finish after remove; building then would put up a layout that nothing takes
    // down.
    if (m_disposed) return;
    // In a level without Layers this stays null and the toast falls through to the map layers,
    // then to the plain holder.
    Layers* level = m_ingame ? Layers::current() : nullptr;
    AtlasPack& pack = m_ingame ? static_cast<AtlasPack&>(GameAtlasPack::i()) : MapAtlasPack::i();
    try {
        m_layout = PackLayout::build(pack, SYMBOL, m_ingame ? "ZRWui.swfpck" : "ZRWmap.swfpck");
    } catch (const std::exception& e) {
        std::cerr << "zarrow: achievement toast: " << e.what() << "\n";
        // Frees the slot too, otherwise displaying() would stay true and later toasts would be
        // dropped.
        remove();
        return;
    }
    m_layout->setAlpha(0);
    m_layout->setTouchable(false);
    m_helper = std::make_unique<DualScreenHelper>(m_layout, false);
    if (level) level->ingameUI().addChild(m_layout);
    else if (UILayers* layers = UILayers::current()) layers->addLives()->addChild(m_layout);
    else if (auto& holder = Zarrow::i().uiHolder()) holder->addChild(m_layout);
    // The calls that would end the toast go with its host (the level or the map); the toast goes with it too.
    if (m_layout->stage())
        m_offStage = m_layout->addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE,
                                                [this, alive = m_lifetime.token()](platform::Event&) {
                                                    if (alive) remove();
                                                });
    const Locale& locale = Locale::i();
    m_helper->setText("achievementUnlocked_label.text_efct", locale.getString("achievement.unlocked", "Achievement Unlocked"));
    m_helper->setText("achievementName_label.text_efct",
                      locale.getString(m_achivementType ? m_achivementType->description() : std::string(),
                                       "Achievement Description"));
    if (auto big = loadedContent(m_achivementID + AchivementType::IMG_BIG); big && big->image) {
        m_bigTexture = platform::Texture::fromBitmap(*big->image);
        PackLayout::fill(m_helper->get("achievementCompletedHolder").get(), m_bigTexture);
    }
    // Runs the callback at once, so the toast is in its corner before it fades in.
    PackLayout::follow(m_orientationListener, [this](bool landscape) {
        if (m_layout) PackLayout::toCorner(*m_layout, landscape);
    });
    auto alive = m_lifetime.token();
    auto out = [this, alive] {
        if (!alive || !m_layout) return;
        platform::Scheduler::i().tween(m_layout, FADE_OUT)->fadeTo(0).onComplete([this, alive] {
            if (alive) remove();
        });
    };
    // With the constants the toast lasts 0.3 + 3 + 0.2 = 3.5 s: fade in, wait, fade out, then
    // remove. Both out and the last step check the token first, as the toast may be gone by then.
    platform::Scheduler::i().tween(m_layout, FADE_IN)->fadeTo(1).onComplete([out] {
        platform::Scheduler::i().delayCall(out, SHOWN);
    });
}

void NotificationAchivementScreen::destroyScreen(bool fromBackKey) { JITScreen::destroyScreen(fromBackKey); }

void NotificationAchivementScreen::remove() {
    if (m_disposed) return;
    m_disposed = true;
    // Can be the last owner once the slot is cleared; held to the end of the method so the members
    // below still exist.
    auto keep = std::move(m_self);
    if (slot().get() == this) slot().reset();
    PackLayout::stopFollowing(m_orientationListener);
    if (auto layout = std::move(m_layout)) {
        // The listener comes off first, as removeFromParent would fire it and call remove again in
        // the middle of the teardown.
        if (m_offStage) layout->removeEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE, m_offStage);
        platform::Scheduler::i().removeTweens(layout.get());
        layout->removeFromParent();
        layout->dispose();
    }
    if (auto helper = std::move(m_helper)) helper->dispose();
    m_bigTexture.reset();
    JITScreen::destroyScreen(false);
}

} // namespace zarrow
