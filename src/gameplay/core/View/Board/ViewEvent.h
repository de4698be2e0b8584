#pragma once

#include <string>
#include <utility>

namespace zarrow {

// An event of the level view's event hub, told apart by its type string.
class ViewEvent {
public:
    explicit ViewEvent(std::string type) : m_type(std::move(type)) {}
    virtual ~ViewEvent() = default;
    const std::string& type() const { return m_type; }

private:
    std::string m_type;
};

} // namespace zarrow
