/*
 * Runs the popup for one new achievement from load to collected reward. display puts it in the
 * shared slot, and onAssetsLoaded builds, fills and fades in the layout, then wires the buttons.
 * Buttons and back key lead to collect, which fades out, takes the achievement off the record and
 * asks the facade to collect; the reply reaches onCollected, which calls remove and then the
 * completion. m_closing, m_requestToDelete and m_disposed let the closing, the collecting and the
 * teardown each happen once. Until remove, the popup holds itself through m_self.
 */
#include "ui/PopUpAchivementScreen.h"

#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "gameplay/core/util/BoosterType.h"
#include "loading/AtlasPack.h"
#include "logic/AchivementsVO.h"
#include "logic/LogicFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "progress/AchivementServices.h"
#include "progress/AchivementType.h"
#include "ui/DualScreenHelper.h"
#include "ui/PackLayout.h"
#include "ui/UILayers.h"
#include "uiparser/FrameButton.h"

#include <iostream>
#include <map>

namespace zarrow {

namespace {
// The pictures sit here and not in the popup, so they outlast each one; the reset clears them with
// the slot.
struct Shared {
    std::shared_ptr<PopUpAchivementScreen> screen;
    std::map<std::string, std::shared_ptr<platform::Texture>> rewards;
};
Shared& shared() {
    static Shared state;
    return state;
}
// An open popup holds itself until it goes: the reset takes it away, or it outlives the run.
const bool registered = platform::ResetRegistry::add(
    "PopUpAchivementScreen",
    [] {
        PopUpAchivementScreen::disposeOpen();
        shared() = Shared();
    },
    platform::ResetRegistry::GAME);
} // namespace

PopUpAchivementScreen* PopUpAchivementScreen::current() { return shared().screen.get(); }
bool PopUpAchivementScreen::displaying() { return shared().screen != nullptr; }

void PopUpAchivementScreen::disposeOpen() {
    if (auto open = shared().screen) {
        // remove does not call it, but a collect reply that finds the popup still alive would,
        // through onCollected.
        open->m_onComplete = nullptr;
        open->remove();
    }
}

void PopUpAchivementScreen::cacheRewardTexture(const std::string& boosterKey, std::shared_ptr<platform::Texture> texture) {
    if (texture) shared().rewards[boosterKey] = std::move(texture);
}

void PopUpAchivementScreen::disposeTextures() { shared().rewards.clear(); }

void PopUpAchivementScreen::display(bool, const std::string& achievementId, std::function<void()> onComplete) {
    // Moved out before remove, so the old popup is off the slot yet kept alive until its teardown
    // ends.
    if (auto earlier = std::move(shared().screen)) earlier->remove();
    auto screen = std::make_shared<PopUpAchivementScreen>(achievementId, std::move(onComplete));
    shared().screen = screen;
    screen->loadAndDisplay(false, false);
}

PopUpAchivementScreen::PopUpAchivementScreen(std::string id, std::function<void()> onComplete)
    : JITScreen(NAME), m_achivementID(std::move(id)), m_onComplete(std::move(onComplete)),
      m_achivementType(AchivementType::fromID(m_achivementID)) {}

PopUpAchivementScreen::~PopUpAchivementScreen() = default;

void PopUpAchivementScreen::loadAndDisplay(bool showLoading, bool hideLoadingOnComplete) {
    if (m_disposed || m_self) return;
    m_self = shared_from_this();
    JITScreen::loadAndDisplay(showLoading, hideLoadingOnComplete);
}

void PopUpAchivementScreen::queueScreenAssets(platform::LoaderQueue& queue) {
    AchivementType::QueueAssetsBigAchievement(queue, m_achivementID);
}

void PopUpAchivementScreen::onAssetsLoaded() {
    if (m_disposed) return;
    try {
        m_layout = PackLayout::build(MapAtlasPack::i(), SYMBOL, "ZRWmap.swfpck");
    } catch (const std::exception& e) {
        // Without its popup the achievement is still collected, so its reward is never lost.
        std::cerr << "zarrow: achievement popup: " << e.what() << "\n";
        // With m_layout null, collect skips the fade and finishes within this call.
        collect();
        return;
    }
    m_layout->setAlpha(0);
    m_helper = std::make_unique<DualScreenHelper>(m_layout, false);
    m_blocker = std::make_shared<ScreenBlocker>(0, 0.01);
    std::shared_ptr<platform::Container> layer;
    if (UILayers* layers = UILayers::current()) layer = layers->map();
    else layer = Zarrow::i().uiHolder();
    if (layer) {
        // Added before the layout, so the blocker lies beneath it and leaves the buttons on top.
        layer->addChild(m_blocker);
        layer->addChild(m_layout);
    }
    const Locale& locale = Locale::i();
    m_helper->setText("goodJob_label.text_efct", locale.getString("achievement.popup.good.job", "Good Job!"));
    m_helper->setText("textCompleted_label.text_efct",
                      locale.getString("achievement.popup.completed", "You completed an achievement"));
    m_helper->setText("reward_label.text_efct", locale.getString("achievement.popup.reward", "Reward"));
    m_helper->setText("CollectBtn.collect_label.collect_text_efct", locale.getString("achievement.popup.collect", "Collect"));
    // May be null, so each use below checks it; the reward then reads 0.
    const auto& type = m_achivementType;
    m_helper->setText("achievementCompletedName_label.text_efct",
                      locale.getString(type ? type->title() : std::string(), "Name Achievement"));
    m_helper->setText("achievementCompletedDescription_label.text_efct",
                      locale.getString(type ? type->description() : std::string(), "Description Achievement"));
    m_helper->setText("boosterValue_label.text_efct", std::to_string(type ? type->rewardUnits() : 0));
    if (auto big = loadedContent(m_achivementID + AchivementType::IMG_BIG); big && big->image) {
        m_bigTexture = platform::Texture::fromBitmap(*big->image);
        PackLayout::fill(m_helper->get("achievementCompletedHolder").get(), m_bigTexture);
    }
    // The same key goes to collectAchievement later, so the picture and the collected booster
    // agree.
    const std::string rewardKey = type && type->rewardType() ? type->rewardType()->name() : BoosterType::NONE.name();
    if (auto it = shared().rewards.find(rewardKey); it != shared().rewards.end()) {
        PackLayout::fill(m_helper->get("boosterHolder").get(), it->second);
    }
    auto tween = platform::Scheduler::i().tween(m_layout, FADE_IN);
    tween->fadeTo(1).onComplete([this, alive = m_lifetime.token()] {
        // The buttons are wired after the fade in, so a tap during it does nothing; a popup
        // already closing gets none.
        if (!alive || m_closing || !m_helper) return;
        m_collectListener = platform::EventListener([this, alive](platform::Event&) {
            if (alive) collect();
        });
        m_helper->visitEventListener("xBtn", FrameButton::CLICK, m_collectListener);
        m_helper->visitEventListener("CollectBtn", FrameButton::CLICK, m_collectListener);
    });
    PackLayout::follow(m_orientationListener, [this](bool landscape) {
        if (m_layout) PackLayout::centre(*m_layout, landscape);
    });
}

void PopUpAchivementScreen::collect() {
    if (m_disposed || m_closing) return;
    // Set before the fade out, so a second tap or the back key during it changes nothing.
    m_closing = true;
    auto finish = [this, alive = m_lifetime.token()] {
        // Spent on the first pass, so the achievement is handed in once even if finish ran again.
        if (!alive || !m_requestToDelete) return;
        m_requestToDelete = false;
        if (auto& record = Zarrow::i().achivementsVO()) record->removePlayerNewAchivement(m_achivementID);
        LogicFacade* facade = Zarrow::i().playerIO();
        const auto& type = m_achivementType;
        const std::string key = type && type->rewardType() ? type->rewardType()->name() : BoosterType::NONE.name();
        const int32_t units = type ? type->rewardUnits() : 0;
        // The reply holds the popup weakly, so it does not keep it alive and does nothing once the
        // popup is gone.
        auto weak = std::weak_ptr<PopUpAchivementScreen>(shared_from_this());
        if (!facade) {
            onCollected();
            return;
        }
        facade->collectAchievement(Zarrow::i().book(), m_achivementID, key, units, [weak] {
            if (auto self = weak.lock()) self->onCollected();
        });
    };
    if (!m_layout) {
        finish();
        return;
    }
    // Ends a fade in still running, which would otherwise pull the alpha the other way.
    platform::Scheduler::i().removeTweens(m_layout.get());
    platform::Scheduler::i().tween(m_layout, FADE_OUT)->fadeTo(0).onComplete(finish);
}

void PopUpAchivementScreen::onCollected() {
    AchivementServices::i().updateNumberNewAchivements();
    // The completion is moved out first, because remove may drop the last reference to this popup.
    // It runs after the slot is free, so it can display the next popup without that one being torn
    // down here.
    auto done = std::move(m_onComplete);
    remove();
    if (done) done();
}

void PopUpAchivementScreen::remove() {
    if (m_disposed) return;
    m_disposed = true;
    // The slot and m_self may be the last owners, so this copy keeps the members valid until the
    // method returns.
    auto keep = std::move(m_self);
    if (shared().screen.get() == this) shared().screen.reset();
    PackLayout::stopFollowing(m_orientationListener);
    if (auto blocker = std::move(m_blocker)) {
        blocker->removeFromParent();
        blocker->dispose();
    }
    if (auto layout = std::move(m_layout)) {
        platform::Scheduler::i().removeTweens(layout.get());
        layout->removeFromParent();
        layout->dispose();
    }
    if (auto helper = std::move(m_helper)) helper->dispose();
    m_bigTexture.reset();
    JITScreen::destroyScreen(false);
}

void PopUpAchivementScreen::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(fromBackKey);
    // Only the back key leads on to collect; remove calls the base version directly, so the
    // teardown does not come back here.
    if (fromBackKey) collect();
}

} // namespace zarrow
