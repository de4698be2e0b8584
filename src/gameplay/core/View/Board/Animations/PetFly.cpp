/*
 * Launches a flying pet image and leaves it to the scheduler. The constructor reads the target
 * from the pets widget, and the single update builds the image, its tweens and the delayed sound.
 * Nothing started there refers back to the animation, which can go at once.
 */
#include "gameplay/core/View/Board/Animations/PetFly.h"

#include "foundation/Assets.h"
#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Piece.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Tween.h"

namespace zarrow {

PetFly::PetFly(Piece* piece, int32_t batchType) : Animation(piece, batchType) {
    // With no controller the target stays at 0, 0.
    if (ControllerManager* controller = ControllerManager::currentOrNull()) {
        m_targetX = controller->pets().widgetX();
        m_targetY = controller->pets().widgetY();
    }
}

bool PetFly::updateImpl() {
    Piece* p = piece();
    Layers* layers = Layers::current();
    std::shared_ptr<platform::TextureAtlas> atlas = Assets::getAtlas(Atlas::GAMEPLAY);
    std::shared_ptr<platform::Texture> texture = atlas ? atlas->getTexture("cage") : nullptr;
    // If the piece, its asset, the layers or the texture is missing, the animation ends with no
    // pet and no sound.
    if (!p || !p->asset() || !layers || !texture) return false;
    auto pet = std::make_shared<platform::Image>(texture);
    pet->setPivotX(texture->width() / 2);
    pet->setPivotY(texture->height() / 2);
    pet->setTouchable(false);
    // The in-game UI layer does not scroll: the board's offset brings the pet there.
    pet->setPosition(p->asset()->x() + layers->board().x(), p->asset()->y() + layers->board().y());
    layers->ingameUI().addChild(pet);
    platform::Scheduler& scheduler = platform::Scheduler::i();
    // Each axis has its own tween because the easings differ, which bends the path instead of
    // drawing a straight line.
    scheduler.tween(pet, FLIGHT, platform::Easing::easeInOut)->animate(platform::TweenProperty::Y, m_targetY);
    scheduler.tween(pet, FLIGHT, platform::Easing::easeOutBack)->animate(platform::TweenProperty::X, m_targetX);
    std::weak_ptr<platform::Image> gone = pet;
    // The fade waits 2 - 0.3 = 1.7 s and so ends together with the flight, when the image is
    // removed.
    scheduler.tween(pet, FADE)->fadeTo(0).setDelay(FLIGHT - FADE).onComplete([gone] {
        if (auto image = gone.lock()) image->removeFromParent(true);
    });
    scheduler.delayCall([] {
        if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("AnimalFly");
    }, SOUND_DELAY);
    return false;
}

} // namespace zarrow
