/*
 * Runs the purchase popup from asset loading to teardown. The constructor puts an empty container
 * on the HUD layer, and onAssetsLoaded fills it with the parsed layout, texts and button
 * listeners. Buy goes through a connection check to startPurchase, which listens for an answer,
 * and onResult then closes the popup whichever way it went. Every ending meets in disposeContents,
 * which does its work once. Callbacks that can arrive late check a lifetime token before using the
 * popup.
 */
#include "gameplay/core/View/UI/HUD/PurchasePopup.h"

#include "AccoladesEvent.h"
#include "BasicController.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/IBoostersView.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "gameplay/core/View/UI/HUD/PurchasePopupHelper.h"
#include "gameplay/core/util/BoosterType.h"
#include "loading/AtlasPack.h"
#include "logic/LogicFacade.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "ui/DualScreenHelper.h"
#include "ui/MessagePopup.h"
#include "ui/NoConnectionPopup.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameSprite.h"

#include <iostream>

namespace zarrow {

PurchasePopup::PurchasePopup(const BoosterType& type)
    : JITScreen(NAME), m_type(type), m_container(std::make_shared<platform::Container>()) {
    if (Layers* layers = Layers::current()) layers->hud().addChild(m_container);
}

PurchasePopup::~PurchasePopup() { disposeContents(); }

void PurchasePopup::onAssetsLoaded() {
    // The popup may have been torn down while its assets were still loading.
    if (m_disposed) return;
    GameAtlasPack& pack = GameAtlasPack::i();
    try {
        platform::ObjectValue* node = nullptr;
        if (pack.descriptor()) {
            auto& symbols = (*pack.descriptor())["pos"];
            if (auto it = symbols.find(LAYOUT); it != symbols.end() && it->is_object()) node = &*it;
        }
        if (node && pack.atlas()) {
            m_node = *node;
            m_ui = std::dynamic_pointer_cast<platform::Container>(ClipParser::parseFromObject(m_node, pack.atlas().get()));
        }
    } catch (const std::exception& e) {
        std::cerr << "zarrow: purchase popup: " << e.what() << "\n";
    }
    // A missing layout, a missing atlas, a parse error and a root that is not a container all end
    // here with m_ui null, and the popup disposes itself.
    if (!m_ui) {
        disposeContents();
        return;
    }
    m_ui->setAlpha(0);
    m_helper = std::make_unique<DualScreenHelper>(m_ui, false);
    // Wraps a plain function as an event listener that does nothing once the popup's lifetime has
    // ended.
    auto guarded = [alive = m_lifetime.token()](std::function<void()> fn) {
        return platform::EventListener([alive, fn](platform::Event&) {
            if (alive) fn();
        });
    };
    // Both listeners are kept as members because disposeContents has to pass the same ones when it
    // removes them.
    m_closeListener = guarded([this] { close(); });
    m_buyListener = guarded([this] { buy(); });
    m_helper->visitEventListener("closeBtn", FrameButton::CLICK, m_closeListener);
    m_helper->visitEventListener("popupBuyBtn", FrameButton::CLICK, m_buyListener);
    m_helper->setText("popupBoosterName_label.pregame_popup_buy_title_efct", PurchasePopupHelper::getBoosterName(m_type));
    m_helper->setText("pregamePopupAddBooster_Label.pregame_addBooster_efct", PurchasePopupHelper::getAddText(m_type));
    const std::string amount =
        PurchasePopupHelper::getAmountText(m_type.name() == BoosterType::MOVES_POWERUP.name() ? 7 : 3);
    if (auto button = LayoutParts::findAs<FrameButton>(m_ui.get(), "powerupAmount1_Btn")) button->setText(amount, "text");
    m_helper->setText("pregamePopupBoosterAmount_Label.scoreTxt_efct", PurchasePopupHelper::getPriceText(m_type));
    m_helper->setText("pregamePopupBoosterDescription_Label.pregame_popup_buy_boosterDescription",
                      PurchasePopupHelper::getDescription(m_type));
    if (auto icon = LayoutParts::findAs<FrameSprite>(m_ui.get(), "powerupsSelection"))
        icon->gotoAndStop(std::max(1, PurchasePopupHelper::getIcon(m_type)));
    m_helper->setText("popupBuyBtn.popup_buy_label.pregame_popup_buy_efct",
                      Locale::i().getString("pregame_popup_buy_efct", "Buy"));
    m_container->addChild(m_ui);
    platform::Scheduler::i().tween(m_ui, FADE, platform::Easing::easeOut)->fadeTo(1);
    m_orientation = RotationManager::makeListener([this](bool landscape) { place(landscape); });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_orientation);
        // Positions the popup for the current orientation at once, instead of waiting for the next
        // rotation.
        rotation->adviceOrientation(*m_orientation);
    } else {
        place(true);
    }
}

// The orientation flag is ignored: the position follows from the stage size alone, with 1136 by
// 640 used when there is no stage.
void PurchasePopup::place(bool) {
    if (!m_ui) return;
    double w = 1136, h = 640;
    if (platform::DisplayEngine* engine = platform::DisplayEngine::current(); engine && engine->stage()) {
        w = engine->stage()->stageWidth();
        h = engine->stage()->stageHeight();
    }
    // Centred, then shifted 30 right and 100 down. A 600 by 400 layout on a 1136 by 640 stage
    // lands at x = 268 + 30 = 298 and y = 120 + 100 = 220.
    m_ui->setPosition((w - m_ui->width()) / 2 + 30, (h - m_ui->height()) / 2 + 100);
}

void PurchasePopup::buy() {
    // m_closing also blocks a tap on Buy during the fade-out, when the button is still on screen.
    if (m_disposed || m_closing) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade || !facade->connected()) {
        connectionWarning();
        return;
    }
    startPurchase();
}

// Reached from buy() and from a successful reconnection, so it checks m_disposed itself and first
// clears the message left by the connection warning.
void PurchasePopup::startPurchase() {
    if (m_disposed) return;
    closeWait();
    m_waitPopup = std::make_shared<MessagePopup>();
    m_waitPopup->changeText(Locale::i().getString("performing.operation", "Performing operation..."));
    // The message has no usable button while the purchase is running; onResult enables it again.
    m_waitPopup->setButtonState(false);
    m_waitPopup->setButtonVisibility(false);
    m_waitPopup->display();
    // Drops listeners left from an earlier attempt, so one answer cannot call onResult twice.
    stopListening();
    BasicController& bus = BasicController::getInstance();
    m_completeListener = bus.addEventListener(AccoladesEvent::TRANSACTION_COMPLETE, [this, alive = m_lifetime.token()](platform::Event&) {
        if (alive) onResult(true);
    });
    m_failedListener = bus.addEventListener(AccoladesEvent::TRANSACTION_FAILED, [this, alive = m_lifetime.token()](platform::Event&) {
        if (alive) onResult(false);
    });
    if (EventHub* hub = EventHub::current())
        m_errorListener = hub->addSingleCallEventListener(IBoostersView::BOOSTER_PURCHASED_ERROR, [this, alive = m_lifetime.token()](const ViewEvent&) {
            if (alive) {
                // The handle is cleared before onResult, so stopListening does not ask the hub to
                // remove a listener that is being called at that moment.
                m_errorListener.reset();
                onResult(false);
            }
            return true;
        });
    // Asked for last, after all listeners are in place, so an answer given during this very call
    // is still heard.
    if (ControllerManager* c = ControllerManager::currentOrNull()) c->purchaseBooster(m_type);
}

// The first answer on any of the three channels settles the purchase: the others are dropped
// before anything else happens.
void PurchasePopup::onResult(bool success) {
    stopListening();
    if (m_waitPopup) {
        m_waitPopup->changeText(success ? Locale::i().getString("operation.complete", "Operation Complete!")
                                        : Locale::i().getString("operation.cancelled", "Operation Cancelled!"));
        m_waitPopup->setButtonState(true);
        if (success) m_waitPopup->setButtonVisibility(true);
    }
    // The result message stays up only while the popup fades, because disposeContents closes it at
    // the end. A failed purchase closes the popup as well.
    close();
}

// Forms a retry loop: the popup's action tries to reconnect, success goes on to the purchase, and
// failure comes back here with a fresh warning.
void PurchasePopup::connectionWarning() {
    if (m_disposed) return;
    closeWait();
    m_waitPopup = NoConnectionPopup::showFail(
        [this, alive = m_lifetime.token()] {
            if (!alive) return;
            if (LogicFacade* facade = Zarrow::i().playerIO())
                facade->performReconnection(m_lifetime.guard(std::function<void()>([this] { startPurchase(); })),
                                            m_lifetime.guard(std::function<void()>([this] { connectionWarning(); })));
        },
        nullptr);
}

void PurchasePopup::closeWait() {
    if (!m_waitPopup) return;
    m_waitPopup->disposeContents();
    m_waitPopup.reset();
}

void PurchasePopup::close() {
    if (m_disposed || m_closing) return;
    // Set before the fade starts, so a second tap cannot start another one.
    m_closing = true;
    if (!m_ui) {
        disposeContents();
        return;
    }
    // Stops a fade-in that is still running, which would otherwise pull the alpha up against the
    // fade-out.
    platform::Scheduler::i().removeTweens(m_ui.get());
    platform::Scheduler::i().tween(m_ui, FADE, platform::Easing::easeOut)->fadeTo(0).onComplete([this, alive = m_lifetime.token()] {
        if (alive) disposeContents();
    });
}

// The back key informs the base class and then fades out; any other caller gets an immediate
// teardown with no animation.
void PurchasePopup::destroyScreen(bool fromBackKey) {
    if (fromBackKey) {
        JITScreen::destroyScreen(true);
        close();
    } else {
        disposeContents();
    }
}

// Every answer channel goes with the popup, so a late store answer finds nothing to act on.
void PurchasePopup::stopListening() {
    BasicController& bus = BasicController::getInstance();
    if (m_completeListener) bus.removeEventListener(AccoladesEvent::TRANSACTION_COMPLETE, m_completeListener);
    if (m_failedListener) bus.removeEventListener(AccoladesEvent::TRANSACTION_FAILED, m_failedListener);
    m_completeListener = m_failedListener = {};
    if (m_errorListener) {
        if (EventHub* hub = EventHub::current()) hub->removeSingleCallEventListener(IBoostersView::BOOSTER_PURCHASED_ERROR, m_errorListener);
        m_errorListener.reset();
    }
}

// Safe to call repeatedly, as the flag is set before any work and later calls return at once. The
// button listeners are removed through the helper while the layout still exists, and only then are
// the layout and its container disposed.
void PurchasePopup::disposeContents() {
    if (m_disposed) return;
    m_disposed = true;
    closeWait();
    stopListening();
    if (m_orientation) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientation);
        m_orientation.reset();
    }
    if (m_helper) {
        m_helper->visitRemoveEventListener("closeBtn", FrameButton::CLICK, m_closeListener);
        m_helper->visitRemoveEventListener("popupBuyBtn", FrameButton::CLICK, m_buyListener);
        m_helper.reset();
    }
    if (m_ui) {
        // A running fade must not go on driving a disposed layout.
        platform::Scheduler::i().removeTweens(m_ui.get());
        m_ui->removeFromParent();
        m_ui->dispose();
        m_ui.reset();
    }
    if (m_container) {
        m_container->removeFromParent();
        m_container->dispose();
        m_container.reset();
    }
    // The qualified name calls the base version directly; a plain call would dispatch to the
    // override above, which leads back here.
    JITScreen::destroyScreen(false);
}

} // namespace zarrow
