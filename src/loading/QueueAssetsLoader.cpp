/*
 * Finds loaded items by name through the static side of LoaderQueue and repacks their content into
 * the registry's own type.
 */
#include "loading/QueueAssetsLoader.h"

#include "platform/device/LoaderQueue.h"

namespace zarrow {

std::shared_ptr<const AssetsLoaderContent> QueueAssetsLoader::content(const std::string& item) const {
    const platform::LoaderItem* loaded = platform::LoaderQueue::findLoaded(item);
    // Null stands both for an item not found and for one found without content.
    if (!loaded || !loaded->content()) return nullptr;
    const auto& c = *loaded->content();
    auto out = std::make_shared<AssetsLoaderContent>();
    out->image = c.image;
    out->xml = c.xml;
    out->bytes = c.bytes;
    return out;
}

void QueueAssetsLoader::dispose(const std::string& item, bool dropContent) {
    platform::LoaderQueue::disposeItem(item, dropContent);
}

} // namespace zarrow
