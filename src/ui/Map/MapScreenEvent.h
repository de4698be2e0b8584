#pragma once

#include "platform/core/Event.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

// New stats on the global bus: the first parameter is the StatsVO, which also travels as the event's data.
class MapScreenEvent : public platform::Event {
public:
    static inline const std::string STATS_UPDATED = "UPDATE_LIFE";

    explicit MapScreenEvent(std::string type, std::vector<std::any> params = {}, bool bubbles = false,
                            bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable, params.empty() ? std::any() : params.front()),
          m_params(std::move(params)) {}

    const std::vector<std::any>& params() const { return m_params; }
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<MapScreenEvent>(type(), m_params, bubbles(), cancelable());
    }

private:
    std::vector<std::any> m_params;
};

} // namespace zarrow
