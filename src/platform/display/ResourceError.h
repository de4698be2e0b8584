#pragma once

#include <stdexcept>
#include <string>

namespace zarrow::platform {

// A picture, atlas, font or emitter description that cannot be used. The message names the source and the fault:
// "<source>: <fault>".
class ResourceError : public std::runtime_error {
public:
    ResourceError(const std::string& source, const std::string& fault)
        : std::runtime_error(source + ": " + fault), m_source(source), m_fault(fault) {}
    const std::string& source() const { return m_source; }
    const std::string& fault() const { return m_fault; }

private:
    std::string m_source;
    std::string m_fault;
};

} // namespace zarrow::platform
