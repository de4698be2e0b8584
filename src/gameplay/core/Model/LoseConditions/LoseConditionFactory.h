/*
 * Declares the factory that builds a lose condition from its name, and the exception that carries
 * a rejected name in its message.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace zarrow {

// Returning a shared_ptr needs no complete type here.
class LoseCondition;

class UnsupportedLoseConditionError : public std::runtime_error {
public:
    explicit UnsupportedLoseConditionError(const std::string& name)
        : std::runtime_error("Unsupported lose condition: " + name) {}
};

class LoseConditionFactory {
public:
    // "Moves" or "Time", exactly; anything else throws UnsupportedLoseConditionError.
    static std::shared_ptr<LoseCondition> getCondition(const std::string& name, int32_t warning, int32_t limit);
};

} // namespace zarrow
