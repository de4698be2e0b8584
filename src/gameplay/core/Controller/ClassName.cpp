/*
 * Makes a readable class name from type information, falling back to the raw name when demangling
 * fails.
 */
#include "gameplay/core/Controller/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zarrow {

std::string classNameOf(const std::type_info& type) {
    int status = 0;
    // The demangler returns a buffer from malloc, hence std::free as deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const size_t colon = name.rfind("::");
    // "zarrow::SwapHandler" gives "SwapHandler".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace zarrow
