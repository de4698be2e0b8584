#pragma once

#include <string>
#include <typeinfo>

namespace zarrow {

// The unqualified class name of an object's dynamic type, for the text forms in error messages.
std::string classNameOf(const std::type_info& type);

template <typename T>
std::string className(const T& object) {
    return classNameOf(typeid(object));
}

} // namespace zarrow
