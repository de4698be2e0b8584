/*
 * Runs the colour machine's show from a borrowed clip. The first update calls place, which sets up
 * the tweens and schedules two delayed calls: startRays at 0.3 s and finish at 2 s. The scheduler
 * drives that timeline, while update steps the rays and reports the end. When the art is not
 * ready, no holds are taken and the effect finishes at once.
 */
#include "gameplay/core/View/Board/Decorations/MachineDecoration.h"

#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/Decorations/BoosterHolds.h"
#include "gameplay/core/View/Board/Decorations/DecorationsManager.h"
#include "gameplay/core/View/Board/Decorations/MachineDecorationAssets.h"
#include "gameplay/core/View/Board/Decorations/MachineRayDecoration.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/View/GameView.h"
#include "platform/display/Container.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"

#include <numbers>

namespace zarrow {

namespace {

MachineDecorationAssets* assets() {
    DecorationsManager* decorations = DecorationsManager::current();
    MachineDecorationAssets* a = decorations ? decorations->machineDecorationAssets() : nullptr;
    // Assets that exist but are not ready count as absent, so callers need only one null check.
    return a && a->ready() ? a : nullptr;
}

} // namespace

MachineDecoration::MachineDecoration(std::vector<int32_t> pieceIds, std::vector<int32_t> tileIds)
    : m_pieceIds(std::move(pieceIds)) {
    // Without its art the machine sends no ray, so nothing may wait for one.
    if (assets()) holdForRays(m_pieceIds, tileIds);
}

MachineDecoration::~MachineDecoration() {
    if (m_machineAnimation) m_machineAnimation->removeFromParent();
}

void MachineDecoration::place() {
    MachineDecorationAssets* a = assets();
    m_machineAnimation = a ? a->getMachineAnimation() : nullptr;
    platform::Container* machine = m_machineAnimation ? m_machineAnimation->asContainer() : nullptr;
    if (!machine) {
        m_done = true;
        return;
    }
    m_upperMachine = machine->getChildByName("pavinasBubbleMachineUpper");
    m_lowerMachine = machine->getChildByName("pavinasBubbleMachineLower");
    platform::Scheduler& scheduler = platform::Scheduler::i();
    // Both parts share one timeline: in from 0 to 0.3 s, out from 1.8 to 2.0 s, which is when
    // finish takes the clip away.
    for (const auto& part : {m_upperMachine, m_lowerMachine})
        if (part) {
            part->setAlpha(0);
            scheduler.tween(part, 0.3)->fadeTo(1);
            scheduler.tween(part, 0.2)->fadeTo(0).setDelay(1.8);
        }
    if (m_lowerMachine) {
        platform::DisplayObject& lower = *m_lowerMachine;
        lower.setPivotX(lower.width() / 2);
        lower.setPivotY(lower.height() / 2);
        // Kept in place the first time the clip is used.
        if (lower.x() < lower.pivotX()) lower.setX(lower.x() + lower.pivotX());
        if (lower.y() < lower.pivotY()) lower.setY(lower.y() + lower.pivotY());
        // Two turns of 0.75 s after a 0.3 s delay end at 1.8 s, just as the fade out begins.
        scheduler.tween(m_lowerMachine, 0.75)
            ->rotateTo(359 * std::numbers::pi / 180)
            .setDelay(0.3)
            .setRepeatCount(2);
    }
    m_machineAnimation->setPivotX(m_machineAnimation->width() / 2);
    m_machineAnimation->setPivotY(m_machineAnimation->height() / 2);
    if (GameView* view = GameView::current())
        if (Camera* camera = view->camera()) m_machineAnimation->setPosition(camera->positionX(), camera->positionY());
    if (Layers* layers = Layers::current()) layers->effects().addChild(m_machineAnimation);
    // The delayed calls can outlive this decoration. They hold m_lifetime weakly, so once the
    // object is destroyed the token has expired and they return without touching it.
    std::weak_ptr<int> alive = m_lifetime;
    scheduler.delayCall([this, alive] { if (!alive.expired()) startRays(); }, 0.3);
    scheduler.delayCall([this, alive] { if (!alive.expired()) finish(); }, 2.0);
}

void MachineDecoration::startRays() {
    MachineDecorationAssets* a = assets();
    PiecesManager* pieces = PiecesManager::current();
    // A piece id that no longer resolves gets no ray. Each ray is built against the machine's
    // clip, so the clip must already be placed.
    if (!a || !pieces || !m_machineAnimation) return;
    for (int32_t id : m_pieceIds)
        if (Piece* piece = pieces->getPiece(id))
            m_rays.push_back(std::make_unique<MachineRayDecoration>(*piece, *m_machineAnimation, *a));
}

void MachineDecoration::finish() {
    m_done = true;
    if (!m_machineAnimation) return;
    // The clip leaves the stage before it goes back to the assets, so the next user gets it
    // without a parent.
    m_machineAnimation->removeFromParent();
    if (MachineDecorationAssets* a = assets()) a->returnMachineAnimation(m_machineAnimation);
    m_machineAnimation.reset();
}

bool MachineDecoration::update() {
    if (!m_started) {
        m_started = true;
        place();
    }
    // Walking backwards lets a finished ray be erased without shifting those still to be stepped.
    for (size_t i = m_rays.size(); i-- > 0;)
        if (!m_rays[i]->update()) m_rays.erase(m_rays.begin() + static_cast<std::ptrdiff_t>(i));
    // Rays may still be running when the machine has gone, so both must be over; before 0.3 s the
    // list is empty and m_done alone keeps the effect alive.
    return !m_done || !m_rays.empty();
}

} // namespace zarrow
