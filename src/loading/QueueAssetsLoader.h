#pragma once

#include "foundation/AssetsLoader.h"

namespace zarrow {

// The asset registry's view of the loader queues: a loaded item of any live queue, by name.
class QueueAssetsLoader : public AssetsLoader {
public:
    std::shared_ptr<const AssetsLoaderContent> content(const std::string& item) const override;
    void dispose(const std::string& item, bool dropContent) override;
};

} // namespace zarrow
