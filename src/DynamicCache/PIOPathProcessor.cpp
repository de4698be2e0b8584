/*
 * Adds version information to a path and turns it into a file store address; it never declines, so
 * a source asked after it would not get a turn.
 */
#include "DynamicCache/PIOPathProcessor.h"

#include "Constants.h"
#include "DynamicCache/FileVersionUtil.h"
#include "foundation/StringUtil.h"

namespace zarrow {

PIOPathProcessor::PIOPathProcessor(std::shared_ptr<const FileStoreClient> client,
                                   std::shared_ptr<const FolderDescriptor> remote)
    : m_client(std::move(client)), m_remote(std::move(remote)) {}

std::optional<std::string> PIOPathProcessor::changePath(const std::string& path) {
    std::string versioned = FileVersionUtil::GetVersionedPath(path, m_remote.get());
    // Only a path still without a version gets the game's own: with VERSION 1.65, "content/a.txt"
    // becomes "content/v1.65/a.txt".
    if (versioned.find("content/v") == std::string::npos) {
        versioned = StringUtil::replaceFirstOccurrence(versioned, "content", "content/v" + Constants::VERSION);
    }
    return m_client->downloadUrl("/" + Constants::GAME_NAME + "/" + versioned);
}

} // namespace zarrow
