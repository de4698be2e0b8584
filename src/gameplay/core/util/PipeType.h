#pragma once

#include <string>

namespace zarrow {

// The kinds of pipe piece in a level's pipe puzzle. The five constants are the only instances, compared by
// identity; a pipe record whose code names no kind has none (a null PipeType).
class PipeType {
public:
    static const PipeType STRAIGHT_PIPE;
    static const PipeType L_PIPE;
    static const PipeType BROKEN_PIPE;
    static const PipeType JOIN_PIPE;
    static const PipeType SOURCE_PIPE;

    // The constant's name, or "NULL" for anything else (a null type).
    static std::string toString(const PipeType* type);

    const std::string& name() const { return m_name; }

    PipeType(const PipeType&) = delete;
    PipeType& operator=(const PipeType&) = delete;

private:
    explicit PipeType(std::string name) : m_name(std::move(name)) {}

    std::string m_name;
};

} // namespace zarrow
