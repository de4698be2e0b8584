#pragma once

namespace zarrow {

class IPets;
class LoseCondition;

// What the model asks of the running level's gameplay controller.
class ILevelController {
public:
    virtual ~ILevelController() = default;
    // The level's lose condition; null until the level-start record has been handled.
    virtual LoseCondition* loseCondition() = 0;
    // The level's pets mode; it answers "no pet" unless the level is a pets level.
    virtual IPets& pets() = 0;
};

} // namespace zarrow
