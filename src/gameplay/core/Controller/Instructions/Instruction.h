#pragma once

#include <memory>
#include <string>

namespace zarrow {

// One unit of gameplay work, run once from the controller's queue. An instruction that must run again queues
// itself anew (the same object), so instructions are shared.
class Instruction : public std::enable_shared_from_this<Instruction> {
public:
    virtual ~Instruction() = default;
    virtual void execute();
    virtual const std::string& type() const;
    // The instruction's text form, for messages.
    std::string toString() const;
};

} // namespace zarrow
