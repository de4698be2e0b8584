#pragma once

#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Container.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class DelayedCall;
class Image;
class Tween;
} // namespace zarrow::platform

namespace zarrow {

class BoosterType;
class FrameButton;

// The names of one booster slot's parts in a bottom bar.
struct BoosterSlotParts {
    std::string icon, grey, shine, close, buy, gear, amount, lock;
};

// One booster slot of the bar: icon, stock bubble, buy button, lock and the grey cover that wipes away after a
// use. A tap on the icon runs the booster's action when there is stock, else opens the purchase popup.
class BoosterWidget {
public:
    BoosterWidget(platform::Container& root, const std::string& bar, const BoosterSlotParts& parts,
                  const BoosterType& type, std::function<void()> action);
    virtual ~BoosterWidget();

    const BoosterType& type() const { return m_type; }
    int32_t stock() const { return m_stock; }
    bool enabled() const { return m_enabled; }
    bool hidden() const { return m_hidden; }
    bool highlighting() const { return m_highlightTween != nullptr; }
    const std::shared_ptr<platform::DisplayObject>& icon() const { return m_bg; }
    const std::shared_ptr<platform::DisplayObject>& cover() const { return m_fg; }
    const std::shared_ptr<platform::DisplayObject>& lock() const { return m_lock; }
    const std::shared_ptr<FrameButton>& buyButton() const { return m_buy; }
    const std::shared_ptr<platform::DisplayObject>& amountBubble() const { return m_amount; }
    const std::shared_ptr<platform::DisplayObject>& shine() const { return m_shine; }

    void unlock();
    void disable(double cooldown);
    void displayStock(int32_t stock);
    void showBubble();
    void hideBubble();
    void hide();
    void highlight(double seconds);
    void dispose();

    // The icon was tapped.
    void onTap();

private:
    void onBuy();
    void endHighlight();

    std::shared_ptr<platform::DisplayObject> m_bg, m_fg, m_shine, m_gear, m_close, m_amount, m_lock;
    std::shared_ptr<FrameButton> m_buy;
    const BoosterType& m_type;
    int32_t m_stock = 0;
    double m_cooldown = 0;
    bool m_enabled = true;
    bool m_hidden = false;
    std::function<void()> m_callback;
    std::shared_ptr<platform::Tween> m_tween;
    std::shared_ptr<platform::Tween> m_highlightTween;
    std::shared_ptr<platform::DelayedCall> m_highlightTimer;
    bool m_highlightRepeatFlag = false;
    platform::EventListener m_iconListener, m_buyListener, m_closeListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
