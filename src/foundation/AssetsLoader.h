#pragma once

#include "platform/display/Bitmap.h"
#include "platform/object/XmlElement.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

// What a loaded item of the loader queue holds: a picture, an XML document or raw bytes (whichever the item's
// kind delivers; the others stay null).
struct AssetsLoaderContent {
    std::shared_ptr<platform::Bitmap> image;
    std::shared_ptr<platform::XmlDocument> xml;
    std::shared_ptr<std::vector<uint8_t>> bytes;
};

// The loaded items of the loader queues, by item name: the part of the loader that the asset registry reads. The
// loader queue installs its implementation; the default one has no items.
class AssetsLoader {
public:
    // Makes one instance of an asset class of a loaded code library.
    using ClassFactory = std::function<std::any()>;

    virtual ~AssetsLoader() = default;

    static AssetsLoader& i();
    // Replaces the installed loader; returns the previous one.
    static std::unique_ptr<AssetsLoader> install(std::unique_ptr<AssetsLoader> loader);

    // The item's content, or null when there is no such item.
    virtual std::shared_ptr<const AssetsLoaderContent> content(const std::string& item) const = 0;
    // Disposes the item when it exists, with its loaded content when asked.
    virtual void dispose(const std::string& item, bool dropContent) = 0;
    // The named asset class inside a loaded code library; empty when there is none.
    virtual ClassFactory getClass(const std::string& item, const std::string& symbol) const;
};

} // namespace zarrow
