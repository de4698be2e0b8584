#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

// The level's limit of moves or time, as the model and the scoring use it.
class LoseCondition {
public:
    static inline const std::string TIME = "Time";
    static inline const std::string MOVES = "Moves";

    virtual ~LoseCondition() = default;
    virtual const std::string& name() const = 0;
    // A player move that matched has been made.
    virtual void informMove() = 0;
    virtual int32_t getLimit() const = 0;
    // Moves left, or whole seconds left.
    virtual int32_t getLeft() const = 0;
    // End bonus per unit left.
    virtual int32_t bonusPoints() const = 0;
};

} // namespace zarrow
