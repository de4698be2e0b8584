/*
 * The base versions of execute and type throw std::logic_error, so a subclass that leaves one out
 * still compiles and fails only when that method is called.
 */
#include "gameplay/core/Controller/Instructions/Instruction.h"

#include "gameplay/core/Controller/ClassName.h"

#include <stdexcept>

namespace zarrow {

void Instruction::execute() { throw std::logic_error(toString() + " must implement method execute()"); }

const std::string& Instruction::type() const {
    throw std::logic_error(toString() + " must implement method get type()");
}

std::string Instruction::toString() const { return "[object " + className(*this) + "]"; }

} // namespace zarrow
