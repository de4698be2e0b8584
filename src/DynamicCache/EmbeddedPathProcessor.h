#pragma once

#include "DynamicCache/FolderDescriptor.h"
#include "DynamicCache/PathProcessor.h"

#include <memory>
#include <string>

namespace zarrow {

// Serves the content shipped in the application directory under "<shipped folder>/v<VERSION>", as its descriptor
// lists it.
class EmbeddedPathProcessor : public PathProcessor {
public:
    // Reads the shipped descriptor now; throws platform::FileError or platform::XmlError naming it when it cannot
    // be read. Without a remote descriptor, a copy of the cache's own is taken. Needs the mobile cache writer in
    // its slot.
    EmbeddedPathProcessor(std::string shippedFolder, std::string contentFolder,
                          std::shared_ptr<const FolderDescriptor> remote = nullptr);

    std::optional<std::string> changePath(const std::string& path) override;

    const FolderDescriptor& shippedDescriptor() const { return m_shipped; }

private:
    std::string m_shippedFolder;
    std::string m_contentFolder;
    FolderDescriptor m_shipped;
    std::shared_ptr<const FolderDescriptor> m_remote;
};

} // namespace zarrow
