#pragma once

#include <stdexcept>
#include <string>

namespace zarrow {

// One start animation of a level: stepped until update answers false.
class InitializationAnimation {
public:
    virtual ~InitializationAnimation() = default;
    virtual bool update() { throw std::logic_error(name() + " must override method update()"); }
    virtual std::string name() const { return "InitializationAnimation"; }
};

} // namespace zarrow
