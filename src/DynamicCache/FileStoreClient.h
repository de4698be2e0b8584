#pragma once

#include <string>

namespace zarrow {

// The backend client's file store, as the content code uses it: the download address of a file-store path such as
// "/ZarrowProd/content/v1.65/descriptor.xml". The address's form is the backend client's own.
class FileStoreClient {
public:
    virtual ~FileStoreClient() = default;
    virtual std::string downloadUrl(const std::string& path) const = 0;
};

} // namespace zarrow
