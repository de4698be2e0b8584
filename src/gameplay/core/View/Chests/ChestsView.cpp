/*
 * Keeps registered chests in one list until they are opened, then moves them to a second list and
 * plays the reward. An id must be registered through informTreasureChestLocation first; openChest
 * does nothing for an id it cannot find. openChest stores the booster icon's position as the
 * target, and the end of the rise tween calls fly, which reads it. Tween callbacks can outlive the
 * view, so they share the m_alive flag and check it before touching members.
 */
#include "gameplay/core/View/Chests/ChestsView.h"

#include "Constants.h"
#include "foundation/SfxMgr.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/PiecesAssetManager.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/UI/HUD/BoostersPanel.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "gameplay/core/util/BoosterType.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"
#include "uiparser/FrameSprite.h"

namespace zarrow {

ChestsView::~ChestsView() {
    *m_alive = false;
    // Only the latest booster image is covered here; callbacks of an earlier flight are held off
    // by the flag.
    if (m_image) platform::Scheduler::i().removeTweens(m_image.get());
}

void ChestsView::informTreasureChestLocation(bool opened, int32_t id, int32_t column, int32_t row) {
    PiecesAssetManager* assets = PiecesAssetManager::current();
    auto chest = std::make_unique<ChestView>(id, assets ? assets->getChestClosed() : nullptr,
                                             assets ? assets->getChestOpened() : nullptr);
    const double t = Camera::TILE_WIDTH;
    // Columns and rows are offset by half a tile: column 1 lands at 0.5 tile widths, column 3 at
    // 2.5.
    if (chest->chestClosed()) chest->chestClosed()->setPosition(column * t - t / 2, row * t - t / 2);
    chest->chestOpended()->setPosition(column * t - t / 2, row * t - t / 2);
    if (Layers* layers = Layers::current()) {
        if (opened) layers->highlighter().addChild(chest->chestOpended());
        else if (chest->chestClosed()) layers->highlighter().addChild(chest->chestClosed());
    }
    m_chests.push_back(std::move(chest));
}

// Ownership passes to the caller, so asking again for the same id gives null unless it was
// registered twice.
std::unique_ptr<ChestView> ChestsView::getChestView(int32_t id) {
    for (auto it = m_chests.begin(); it != m_chests.end(); ++it)
        if ((*it)->id() == id) {
            std::unique_ptr<ChestView> chest = std::move(*it);
            m_chests.erase(it);
            return chest;
        }
    return nullptr;
}

void ChestsView::openChest(int32_t id, const BoosterType& booster) {
    std::unique_ptr<ChestView> chest = getChestView(id);
    if (!chest) return;
    Layers* layers = Layers::current();
    GameView* view = GameView::current();
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("BookCharacter");
    const auto& container = chest->chestOpended();
    if (layers) {
        if (chest->chestClosed()) chest->chestClosed()->removeFromParent();
        layers->highlighter().addChild(container);
    }
    HudView* hud = view && view->gui() ? view->gui()->hudOrNull() : nullptr;
    BoostersPanel* bar = nullptr;
    if (hud) {
        // Mobile has a panel per orientation; the common panel serves other builds and stands in
        // when that one is null.
        if (Constants::IS_MOBILE) bar = hud->landscape() ? hud->boostersPanelLandscape() : hud->boostersPanelPortrait();
        if (!bar) bar = hud->boostersPanel();
    }
    PiecesAssetManager* assets = PiecesAssetManager::current();
    std::shared_ptr<platform::DisplayObject> icon;
    std::shared_ptr<platform::Image> image;
    const std::string& name = booster.name();
    if (name == BoosterType::HAMMER.name()) {
        image = assets ? assets->getChestHammerBooster() : nullptr;
        if (bar) icon = bar->hammerIcon();
    } else if (name == BoosterType::PAVINA_MACHINE.name()) {
        image = assets ? assets->getChestPavinaBooster() : nullptr;
        if (bar) icon = bar->pavinaIcon();
    } else {
        // Any booster other than the hammer and the Pavina machine is shown as the moves booster.
        image = assets ? assets->getChestMovesBooster() : nullptr;
        if (bar) icon = bar->movesIcon();
    }
    // Without an icon the target keeps its last value, 0,0 at first.
    if (icon) {
        const platform::Point at = icon->localToGlobal({0, 0});
        m_targetX = at.x;
        m_targetY = at.y;
    }
    Camera* camera = view ? view->camera() : nullptr;
    // Shifts from board to screen coordinates: with the camera at 300 and a stage 800 wide the
    // shift is 100, so a chest at 320 starts its booster at 420.
    const double sx = camera ? -camera->positionX() + camera->stageWidth() / 2 : 0;
    const double sy = camera ? -camera->positionY() + camera->stageHeight() / 2 : 0;
    if (image) {
        m_image = image;
        image->setTouchable(false);
        image->setPosition(container->x() + sx, container->y() + sy);
        if (layers) layers->uiEffects().addChild(image);
        // The rise lifts the image by one tile height, and only its completion starts the flight.
        // The flag is captured by value, so it can be read even after the view is gone.
        platform::Scheduler::i()
            .tween(image, RISE, platform::Easing::easeInOut)
            ->animate(platform::TweenProperty::Y, image->y() - Camera::TILE_HEIGHT)
            .onComplete([this, alive = m_alive] {
                if (*alive) fly();
            });
    }
    m_chestBurst = LayoutParts::packClip("chestFX");
    if (m_chestBurst) {
        m_chestBurst->setLoop(false);
        m_chestBurst->setPosition(container->x() + container->width() / 2, container->y() + container->height() / 2);
        if (layers) layers->highlighter().addChild(m_chestBurst);
        m_chestBurst->gotoAndPlay(1);
    }
    m_opened.push_back(std::move(chest));
}

// Runs the move and the fade side by side on one image. The local copy lets the callbacks keep
// that image even if m_image changes meanwhile.
void ChestsView::fly() {
    if (!m_image) return;
    auto image = m_image;
    auto& scheduler = platform::Scheduler::i();
    scheduler.tween(image, FLIGHT, platform::Easing::easeInOut)->moveTo(m_targetX, m_targetY);
    // The fade begins at 2 - 0.3 = 1.7 seconds, so it ends together with the move. Its start also
    // sets off the arrival burst, centred on where the image will land and placed at the bottom of
    // the effects layer.
    scheduler.tween(image, 0.3)
        ->fadeTo(0)
        .setDelay(FLIGHT - 0.3)
        .onStart([this, alive = m_alive, image] {
            if (!*alive) return;
            m_arrivalBurst = LayoutParts::packClip("chestpowerUp");
            if (!m_arrivalBurst) return;
            m_arrivalBurst->setLoop(false);
            m_arrivalBurst->setPosition(m_targetX + image->width() / 2, m_targetY + image->height() / 2);
            if (Layers* layers = Layers::current()) layers->uiEffects().addChildAt(m_arrivalBurst, 0);
            m_arrivalBurst->gotoAndPlay(1);
        })
        .onComplete([image] { image->removeFromParent(); });
}

} // namespace zarrow
