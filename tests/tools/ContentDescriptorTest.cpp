/*
 * Builds a small content folder in the temporary directory, has ContentDescriptor write its
 * descriptor.xml, and compares the digests listed there with ones computed from the known
 * contents. A second test covers a root folder that is missing.
 */
#include "content/ContentDescriptor.h"

#include "platform/core/Md5.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using zarrow::content::ContentDescriptor;

namespace {

// Creates the parent folders and replaces an existing file. The stream is a temporary, so the file
// is closed when the statement ends, before anything reads it.
void put(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

TEST(ContentDescriptor, ListsNestedFilesAndItselfByTheSelfDigestRule) {
    // The process id keeps parallel runs apart. The last part is the version folder, whose name
    // the descriptor's top element must carry.
    const fs::path root = fs::temp_directory_path() / ("zarrow-descriptor-" + std::to_string(::getpid())) / "v1.65";
    // Clears what an interrupted run with the same id may have left.
    fs::remove_all(root.parent_path());
    put(root / "viewConfig.xml", "<view-config/>");
    put(root / "atlas" / "android_16_9" / "a.png", "png bytes");
    put(root / "atlas" / "empty" / ".keep", "");
    // Stale on purpose: its digest must not turn up in the new descriptor.
    put(root / "descriptor.xml", "an old descriptor");

    ContentDescriptor::write(root);
    std::ifstream in(root / "descriptor.xml", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    const pugi::xml_node top = doc.child("folder");
    EXPECT_STREQ(top.attribute("name").value(), "v1.65");
    EXPECT_EQ(top.find_child_by_attribute("file", "name", "viewConfig.xml").attribute("md5").value(),
              zarrow::platform::Md5::hex(std::string("<view-config/>")));
    const pugi::xml_node png = top.find_child_by_attribute("folder", "name", "atlas")
                                   .find_child_by_attribute("folder", "name", "android_16_9")
                                   .find_child_by_attribute("file", "name", "a.png");
    EXPECT_EQ(png.attribute("md5").value(), zarrow::platform::Md5::hex(std::string("png bytes")));
    // The descriptor's own entry: the digest of the text with that one value empty, never the old file's digest.
    const std::string self = top.find_child_by_attribute("file", "name", "descriptor.xml").attribute("md5").value();
    EXPECT_EQ(self.size(), 32u);
    EXPECT_EQ(self, ContentDescriptor::selfDigest(text));
    EXPECT_NE(self, zarrow::platform::Md5::hex(std::string("an old descriptor")));
    // Writing again over an unchanged folder gives the same bytes.
    EXPECT_EQ(ContentDescriptor::build(root), text);
    fs::remove_all(root.parent_path());
}

TEST(ContentDescriptor, RefusesAFolderThatDoesNotExist) {
    EXPECT_THROW(ContentDescriptor::build("/nonexistent/zarrow/v1.65"), std::runtime_error);
}
