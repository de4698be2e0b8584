#pragma once

#include <stdexcept>
#include <string>

namespace zarrow {

// A level file that cannot be decoded or written: truncated data, an unknown block, or a count, record or
// position that does not fit the board. `field` names the part of the file at fault.
class LevelFileError : public std::runtime_error {
public:
    LevelFileError(std::string field, const std::string& message)
        : std::runtime_error(message), m_field(std::move(field)) {}

    const std::string& field() const { return m_field; }

private:
    std::string m_field;
};

} // namespace zarrow
