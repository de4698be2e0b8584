#pragma once

#include <optional>
#include <string>

namespace zarrow {

// One source of content that a CachePathResolver asks in turn.
class PathProcessor {
public:
    virtual ~PathProcessor() = default;
    // The location to load `path` from, or none when this source does not serve it. The base serves every path as
    // it is.
    virtual std::optional<std::string> changePath(const std::string& path) { return path; }
};

} // namespace zarrow
