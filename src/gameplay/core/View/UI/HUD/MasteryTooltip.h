#pragma once

#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Container.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow {

// The score of one mastery star, shown over its star while a pointer hovers or for 1 s after a tap.
class MasteryTooltip {
public:
    static constexpr double TAP_SHOW = 1;

    MasteryTooltip(platform::Container& root, const std::string& starPath, const std::string& tooltipPath,
                   int32_t starScore);
    ~MasteryTooltip();

    const std::shared_ptr<platform::DisplayObject>& tooltip() const { return m_tooltip; }

private:
    std::shared_ptr<platform::DisplayObject> m_star;
    std::shared_ptr<platform::DisplayObject> m_tooltip;
    platform::EventListener m_touch;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
