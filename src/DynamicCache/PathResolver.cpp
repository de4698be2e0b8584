/*
 * Keeps the current resolver in a service slot and gives the plain behaviour of prefix plus path.
 * The two static settings outlive any resolver, so a registered reset puts them back to their
 * defaults.
 */
#include "DynamicCache/PathResolver.h"
#include "platform/core/ResetRegistry.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow {

namespace {

using Slot = platform::ServiceSlot<PathResolver>;

} // namespace

PathResolver& PathResolver::i() { return Slot::get(); }

std::unique_ptr<PathResolver> PathResolver::install(std::unique_ptr<PathResolver> resolver) {
    return Slot::install(std::move(resolver));
}

std::string PathResolver::getPath(const std::string& path) { return uriPrefix + path; }

} // namespace zarrow

namespace {
// A run chooses it at start.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Path prefix",
    [] {
        zarrow::PathResolver::uriPrefix.clear();
        zarrow::PathResolver::localFilesMode = false;
    });
} // namespace
