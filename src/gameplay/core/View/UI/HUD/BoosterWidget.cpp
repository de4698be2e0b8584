/*
 * Runs one booster slot of a HUD bar: it finds the slot's parts by name, wires their touches and
 * switches them between locked, ready, cooling down, highlighted and hidden. A tap on the icon
 * either runs the slot's action or, when the stock is out, may open the purchase popup. disable()
 * blocks taps until its cooldown tween ends, and hide() blocks them through m_hidden. A layout may
 * lack parts, so the part pointers can be null. Callbacks that capture a raw this test the
 * lifetime token, which dispose() resets.
 */
#include "gameplay/core/View/UI/HUD/BoosterWidget.h"

#include "Zarrow.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/PowerupInputProcessor.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Controller/BoostersController.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "gameplay/core/util/BoosterType.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "uiparser/FrameButton.h"

namespace zarrow {

BoosterWidget::BoosterWidget(platform::Container& root, const std::string& bar, const BoosterSlotParts& parts,
                             const BoosterType& type, std::function<void()> action)
    : m_type(type), m_callback(std::move(action)) {
    // An empty part name means that the slot has no such part, and gives null without a search.
    auto find = [&](const std::string& name) {
        return name.empty() ? nullptr : LayoutParts::find(&root, bar + "." + name);
    };
    m_bg = find(parts.icon);
    m_fg = find(parts.grey);
    m_shine = find(parts.shine);
    m_buy = std::dynamic_pointer_cast<FrameButton>(find(parts.buy));
    m_gear = find(parts.gear);
    m_close = find(parts.close);
    m_amount = find(parts.amount);
    m_lock = find(parts.lock);
    if (m_bg) {
        // The pivot is in unscaled units, so the scale is divided out and must not be zero. Moving
        // the pivot to the bottom centre would shift the icon, so x and y move by the scaled
        // amount: a width of 80 at scale 0.5 gives w = 160, a pivot of 80 and x + 40. The
        // highlight then grows from the icon's base.
        const double w = m_bg->width() / m_bg->scaleX(), h = m_bg->height() / m_bg->scaleY();
        m_bg->setPivotX(w / 2);
        m_bg->setPivotY(h);
        m_bg->setX(m_bg->x() + w / 2 * m_bg->scaleX());
        m_bg->setY(m_bg->y() + h * m_bg->scaleY());
        m_bg->setTouchable(true);
        m_iconListener = m_bg->addEventListener(platform::DisplayEvent::TOUCH, [this, alive = m_lifetime.token()](platform::Event& e) {
            auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
            if (alive && touch && touch->getTouch(m_bg.get(), platform::TouchPhase::Ended)) onTap();
        });
    }
    // The grey stays folded to no height until disable() raises it. It takes no touches, so it
    // cannot catch taps meant for the icon.
    if (m_fg) {
        m_fg->setVisible(false);
        m_fg->setTouchable(false);
        m_fg->setScaleY(0);
    }
    if (m_shine) {
        m_shine->setVisible(false);
        m_shine->setTouchable(false);
    }
    if (m_buy) {
        // The buy button stays off until unlock(), which also brings out the amount and the gear.
        m_buy->setEnabled(false);
        m_buy->setVisible(false);
        m_buyListener = m_buy->addEventListener(FrameButton::CLICK, [this, alive = m_lifetime.token()](platform::Event&) {
            if (alive && !m_hidden) onBuy();
        });
    }
    if (m_gear) m_gear->setVisible(false);
    if (m_close) {
        m_close->setVisible(false);
        m_closeListener = m_close->addEventListener(FrameButton::CLICK, [alive = m_lifetime.token()](platform::Event&) {
            if (!alive) return;
            if (ControllerManager* c = ControllerManager::currentOrNull())
                c->userInputProcessor().powerupInputProcessor().deactivatePowerups();
            if (GameView* view = GameView::current()) {
                view->deactivateHighlightning();
                view->hideBoostersUsageHelpers();
            }
        });
    }
    if (m_amount) m_amount->setVisible(false);
}

BoosterWidget::~BoosterWidget() { dispose(); }

void BoosterWidget::onTap() {
    if (!m_enabled || m_hidden || Zarrow::i().levelFinished()) return;
    ControllerManager* controller = ControllerManager::currentOrNull();
    GameView* view = GameView::current();
    // With isKindeVersion() the boosters controller is asked for the stock, and an empty slot does
    // nothing. Otherwise the last displayed stock decides, and an empty slot offers a purchase.
    if (Zarrow::i().isKindeVersion()) {
        if (!controller || !controller->boosters().hasStock(m_type)) return;
    } else if (m_stock < 1) {
        if (view) view->openPurchasePopup(m_type, m_stock);
        return;
    }
    // The helpers are hidden before the action runs, so any that the action shows stay up.
    if (view) view->hideBoostersUsageHelpers();
    if (m_callback) m_callback();
}

void BoosterWidget::onBuy() {
    if (GameView* view = GameView::current()) view->openPurchasePopup(m_type, m_stock);
}

void BoosterWidget::unlock() {
    if (m_lock) {
        m_lock->setVisible(false);
        m_lock->setTouchable(false);
    }
    if (m_buy) {
        m_buy->setEnabled(true);
        m_buy->setVisible(true);
    }
    if (m_amount) m_amount->setVisible(true);
    if (m_gear) m_gear->setVisible(true);
    // Overrides the steps above: the buy button and the gear go away again, while the amount
    // stays.
    if (Zarrow::i().isKindeVersion()) {
        if (m_gear) m_gear->setVisible(false);
        if (m_buy) {
            m_buy->setVisible(false);
            m_buy->setTouchable(false);
        }
    }
}

void BoosterWidget::disable(double cooldown) {
    m_cooldown = cooldown;
    m_enabled = false;
    auto image = std::dynamic_pointer_cast<platform::Image>(m_fg);
    if (m_fg) {
        m_fg->setVisible(true);
        m_fg->setScaleY(1);
    }
    // Without a grey part or a positive time there is no tween to end the cooldown, so the slot is
    // enabled again at once.
    if (!m_fg || cooldown <= 0) {
        m_enabled = true;
        if (m_fg) m_fg->setScaleY(0);
        return;
    }
    auto tween = platform::Scheduler::i().tween(m_fg, cooldown);
    tween->animate(platform::TweenProperty::ScaleY, 0);
    // The tween owns the update closure; a shared pointer to itself in there would keep it alive
    // for good.
    std::weak_ptr<platform::Tween> weak = tween;
    tween->onUpdate([image, weak, cooldown] {
        auto t = weak.lock();
        if (!image || !t) return;
        // The grey is cropped from the bottom, not squashed.
        const double r = 1 - std::min(1.0, std::max(0.0, t->currentTime() / cooldown));
        // r is the share of the cooldown left: 2 s into 8 s gives 0.75. Corners 0 and 1 keep the
        // top edge at 0, and corners 2 and 3 put the bottom edge at r, so the texture is cut as
        // ScaleY shrinks the part. The clamp keeps r between 0 and 1.
        image->setTexCoords(0, 0, 0);
        image->setTexCoords(1, 1, 0);
        image->setTexCoords(2, 0, r);
        image->setTexCoords(3, 1, r);
    });
    tween->onComplete([this, alive = m_lifetime.token()] {
        if (alive) m_enabled = true;
    });
    m_tween = tween;
}

void BoosterWidget::displayStock(int32_t stock) {
    m_stock = stock;
    // A stock below 1 is shown as 0, while m_stock keeps the raw value for the purchase popup.
    if (auto text = LayoutParts::findAs<platform::TextField>(m_amount.get(), "text"))
        text->setText(stock < 1 ? "0" : std::to_string(stock));
}

void BoosterWidget::showBubble() {
    if (m_shine) m_shine->setVisible(true);
    if (m_close) m_close->setVisible(true);
}

void BoosterWidget::hideBubble() {
    if (m_shine) m_shine->setVisible(false);
    if (m_close) m_close->setVisible(false);
}

// m_hidden also turns off taps, buying and highlights, and no method of this class clears it.
void BoosterWidget::hide() {
    m_hidden = true;
    if (m_bg) {
        m_bg->setVisible(false);
        m_bg->setTouchable(false);
    }
    if (m_fg) m_fg->setVisible(false);
}

void BoosterWidget::highlight(double seconds) {
    if (!m_bg || (m_lock && m_lock->visible()) || m_hidden) return;
    // A call during a highlight does not restart the pulse but asks for one more period. With 3 s,
    // a second call at 1 s moves the end from 3 s to 6 s; more calls within the same period add
    // nothing further.
    if (m_highlightTween) {
        m_highlightRepeatFlag = true;
        return;
    }
    m_highlightRepeatFlag = false;
    m_highlightTween = platform::Scheduler::i().tween(m_bg, 0.35, platform::Easing::easeIn);
    m_highlightTween->scaleTo(1.25).fadeTo(0.5).setRepeatCount(0).setReverse(true);
    m_highlightTimer = platform::Scheduler::i().repeatCall([this, alive = m_lifetime.token()] {
        if (!alive) return;
        // A tick that finds the flag set uses it up and lets the pulse run on; the next tick
        // without it ends the highlight.
        if (m_highlightRepeatFlag) {
            m_highlightRepeatFlag = false;
            return;
        }
        endHighlight();
    }, seconds);
}

void BoosterWidget::endHighlight() {
    if (m_highlightTimer) m_highlightTimer->cancel();
    m_highlightTimer.reset();
    if (m_highlightTween) platform::Scheduler::i().remove(m_highlightTween.get());
    m_highlightTween.reset();
    // The pulse may stop halfway, so full size and opacity are put back by hand.
    if (m_bg) {
        m_bg->setScale(1);
        m_bg->setAlpha(1);
    }
}

void BoosterWidget::dispose() {
    // endHighlight() resets the icon's scale and alpha, so it is called only when a highlight is
    // running. A second dispose(), as from the destructor, finds the tweens and listeners already
    // cleared.
    if (m_highlightTween || m_highlightTimer) endHighlight();
    if (m_tween) platform::Scheduler::i().remove(m_tween.get());
    m_tween.reset();
    if (m_bg && m_iconListener) m_bg->removeEventListener(platform::DisplayEvent::TOUCH, m_iconListener);
    if (m_buy && m_buyListener) m_buy->removeEventListener(FrameButton::CLICK, m_buyListener);
    if (m_close && m_closeListener) m_close->removeEventListener(FrameButton::CLICK, m_closeListener);
    m_iconListener = m_buyListener = m_closeListener = {};
    m_lifetime.reset();
}

} // namespace zarrow
