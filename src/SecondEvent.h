#pragma once

#include "platform/core/Event.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

// Sent on the global bus once per counted second of the limited-time offer and of the weekly challenge; listeners
// read the remaining seconds from the game itself.
class SecondEvent : public platform::Event {
public:
    static inline const std::string ONE_SECOND_LIMITED_TIME_OFFER = "ONE_SECOND_LIMITED_TIME_OFFER";
    static inline const std::string ONE_SECOND_CHALLENGE = "ONE_SECOND_CHALLENGE";

    using Params = std::vector<std::any>;

    explicit SecondEvent(std::string type, std::optional<Params> params = std::nullopt, bool bubbles = false,
                         bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable), m_params(std::move(params)) {}

    const std::optional<Params>& params() const { return m_params; }
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<SecondEvent>(type(), m_params, bubbles(), cancelable());
    }

private:
    std::optional<Params> m_params;
};

} // namespace zarrow
