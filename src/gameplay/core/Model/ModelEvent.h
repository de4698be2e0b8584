#pragma once

#include <string>

namespace zarrow {

// A string-typed event of the model's own hub.
class ModelEvent {
public:
    explicit ModelEvent(std::string type) : m_type(std::move(type)) {}
    virtual ~ModelEvent() = default;
    const std::string& type() const { return m_type; }

private:
    std::string m_type;
};

} // namespace zarrow
