#pragma once

#include "DynamicCache/FileStoreClient.h"
#include "DynamicCache/PathResolver.h"

#include <memory>
#include <string>

namespace zarrow {

// The web build's resolver inside the social network's page: every path from the backend's file store, below
// "/" + GAME_NAME; in local-files mode the path itself. This build never installs it.
class PIOCDNPathResolver : public PathResolver {
public:
    explicit PIOCDNPathResolver(std::shared_ptr<const FileStoreClient> client);

    std::string getPath(const std::string& path) override;

private:
    std::shared_ptr<const FileStoreClient> m_client;
};

} // namespace zarrow
