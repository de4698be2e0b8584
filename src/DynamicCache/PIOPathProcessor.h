#pragma once

#include "DynamicCache/FileStoreClient.h"
#include "DynamicCache/FolderDescriptor.h"
#include "DynamicCache/PathProcessor.h"

#include <memory>
#include <string>

namespace zarrow {

// Serves every path from the backend's file store, below "/" + GAME_NAME.
class PIOPathProcessor : public PathProcessor {
public:
    PIOPathProcessor(std::shared_ptr<const FileStoreClient> client, std::shared_ptr<const FolderDescriptor> remote);

    std::optional<std::string> changePath(const std::string& path) override;

private:
    std::shared_ptr<const FileStoreClient> m_client;
    std::shared_ptr<const FolderDescriptor> m_remote;
};

} // namespace zarrow
