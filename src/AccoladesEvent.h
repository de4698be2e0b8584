/*
 * Carries the outcome of a purchase check as an event type, with an optional list of untyped
 * values that sender and listener must agree on.
 */
#pragma once

#include "platform/core/Event.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

// A purchase confirmed (or failed) by comparing stocks, sent on the global bus.
class AccoladesEvent : public platform::Event {
public:
    static inline const std::string TRANSACTION_COMPLETE = "TRANSACTION_COMPLETE";
    static inline const std::string TRANSACTION_FAILED = "TRANSACTION_FAILED";
    using Params = std::vector<std::any>;

    explicit AccoladesEvent(std::string type, std::optional<Params> params = std::nullopt, bool bubbles = false,
                            bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable), m_params(std::move(params)) {}
    // An absent list (nullopt) differs from an empty one, so test it before reading.
    const std::optional<Params>& params() const { return m_params; }
    // Copies as the derived type; a copy made as platform::Event would lose m_params.
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<AccoladesEvent>(*this); }

private:
    std::optional<Params> m_params;
};

} // namespace zarrow
