#pragma once

#include "platform/object/XmlElement.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarrow {

// The model of one descriptor.xml: a tree of `folder` elements (attribute `name`) holding `file` elements (`name`
// and `md5`, 32 lowercase hexadecimal digits), rooted at the content version folder. A path's first two parts (the
// content folder and the version folder) are not part of the tree, so "content/v1.65/a/b.xml" and
// "contentAndroid/v1.65/a/b.xml" name the same entry. Names are compared as exact text.
class FolderDescriptor {
public:
    static inline const std::string FILE_NAME = "descriptor.xml";

    // An empty tree: a root folder named "v" + the content version.
    FolderDescriptor();
    // A deep copy of `root` as the root of the tree.
    explicit FolderDescriptor(const platform::XmlElement& root);
    FolderDescriptor(const FolderDescriptor& other);
    FolderDescriptor& operator=(const FolderDescriptor& other);

    // Reads descriptor text (as untrusted input). Throws platform::XmlError naming `source` when it is not
    // well-formed or has no root element.
    static FolderDescriptor parse(std::string_view text, const std::string& source);

    // A path split at "/" and, inside each piece, at "\"; empty pieces stay; the first two parts are dropped.
    static std::vector<std::string> pathParts(std::string_view path);

    // The checksum of the file at `path`: none when the tree does not reach it (the last part is looked up among
    // files only), "" for a listed file without a checksum and for a path that names the root.
    std::optional<std::string> getMD5(std::string_view path) const;
    // Records a file's checksum, adding the folders and the file that are missing (after their siblings).
    void addEntry(std::string_view path, const std::string& md5);
    // Removes the file entry at `path`; false when there was none.
    bool removeEntry(std::string_view path);

    platform::XmlElement descriptor() const { return m_document.root(); }
    // The tree's XML text, without an XML declaration.
    std::string toXml() const;

private:
    struct Walk {
        platform::XmlElement node;
        size_t consumed;
    };
    Walk walk(const std::vector<std::string>& parts) const;

    platform::XmlDocument m_document;
};

} // namespace zarrow
