/*
 * Builds file store addresses, or in local-files mode lets RelativePathProcessor check the path
 * and turns its refusal into ERROR_PATH, as getPath must return some text.
 */
#include "DynamicCache/PIOCDNPathResolver.h"

#include "Constants.h"
#include "DynamicCache/RelativePathProcessor.h"

namespace zarrow {

PIOCDNPathResolver::PIOCDNPathResolver(std::shared_ptr<const FileStoreClient> client) : m_client(std::move(client)) {}

std::string PIOCDNPathResolver::getPath(const std::string& path) {
    if (localFilesMode) return RelativePathProcessor().changePath(path).value_or(ERROR_PATH);
    return m_client->downloadUrl("/" + Constants::GAME_NAME + "/" + path);
}

} // namespace zarrow
