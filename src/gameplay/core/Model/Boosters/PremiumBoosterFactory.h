#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace zarrow {

class PremiumBooster;

class UnexpectedBoosterError : public std::runtime_error {
public:
    explicit UnexpectedBoosterError(const std::string& name) : std::runtime_error("Unexpected booster: " + name) {}
};

class PremiumBoosterFactory {
public:
    // By the level file's name ("None", "Hammer", "Bubble Machine", "Extra Moves", "Extra Time", exactly); any other
    // name throws UnexpectedBoosterError.
    static std::shared_ptr<PremiumBooster> getBooster(const std::string& name);
};

} // namespace zarrow
