/*
 * Uses resolveInside purely as a check: its result is discarded, and an accepted path is returned
 * unchanged.
 */
#include "DynamicCache/RelativePathProcessor.h"

#include "platform/device/FileSystem.h"

namespace zarrow {

std::optional<std::string> RelativePathProcessor::changePath(const std::string& path) {
    try {
        platform::FileSystem::resolveInside(".", path);
    } catch (const platform::PathError&) {
        return std::nullopt;
    }
    return path;
}

} // namespace zarrow
