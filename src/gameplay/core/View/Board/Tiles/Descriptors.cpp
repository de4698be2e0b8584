/*
 * Keeps the documents' text private to this file by including it inside the unnamed namespace, and
 * exposes it through the two pointers and getDescriptor.
 */
#include "gameplay/core/View/Board/Tiles/Descriptors.h"

#include <stdexcept>

namespace zarrow {

namespace {
#include "gameplay/core/View/Board/Tiles/DescriptorDocuments.inc"
} // namespace

const char* const Descriptors::EmptyTilesDescriptor = EMPTY_TILES_DESCRIPTOR;
const char* const Descriptors::BackgroundDescriptor = BACKGROUND_DESCRIPTOR;

platform::XmlDocument Descriptors::getDescriptor(const std::string& name) {
    // The view's length is measured up to the terminating null, so the text must hold no null
    // before its end.
    if (name == "empty") return platform::XmlDocument::parse(std::string_view(EmptyTilesDescriptor), "EmptyTilesDescriptor");
    if (name == "background")
        return platform::XmlDocument::parse(std::string_view(BackgroundDescriptor), "BackgroundDescriptor");
    throw std::invalid_argument("Unknown tiles descriptor: " + name);
}

} // namespace zarrow
