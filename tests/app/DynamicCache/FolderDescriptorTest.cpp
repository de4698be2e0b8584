/*
 * Checks the descriptor as a tree in memory: parsing, looking up checksums, adding and removing
 * entries, and writing the text back. Nothing here touches the disk or the global slots, so plain
 * tests without a fixture are enough. Lookups have three outcomes that callers must keep apart: a
 * digest, an empty string for an entry without one, and nullopt for no entry.
 */
#include "DynamicCache/FolderDescriptor.h"

#include "Constants.h"
#include "platform/object/Xml.h"

#include <gtest/gtest.h>

using zarrow::FolderDescriptor;

namespace {

// Built around awkward cases: a file and a folder that share the name android_16_9, two sibling
// folders both called atlas, and files whose md5 is empty or absent.
const char* const SHIPPED = R"(<folder name="v1.65">
  <file name="descriptor.xml" md5="" />
  <file name="viewConfig.xml" md5="0123456789abcdef0123456789abcdef" />
  <file name="nochecksum.xml" />
  <folder name="atlas">
    <folder name="android_16_9">
      <file name="gameplay.xml" md5="aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" />
    </folder>
    <file name="android_16_9" md5="bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb" />
  </folder>
  <folder name="atlas">
    <file name="second.xml" md5="cccccccccccccccccccccccccccccccc" />
  </folder>
</folder>)";

} // namespace

// The first two parts are dropped whatever they say, and both kinds of slash separate parts. So
// content/v1.65/atlas/android_16_9/gameplay.xml walks through atlas and android_16_9, then looks
// for the file gameplay.xml.
TEST(FolderDescriptor, LooksUpChecksumsBelowTheFirstTwoParts) {
    const FolderDescriptor descriptor = FolderDescriptor::parse(SHIPPED, "descriptor.xml");
    struct Case {
        const char* path;
        std::optional<std::string> md5;
    };
    // Paths of one or two parts have nothing left to look up and give an empty string, not
    // nullopt. Names are case-sensitive, and a double slash makes an empty part that matches no
    // folder.
    const Case cases[] = {
        {"content/v1.65/viewConfig.xml", "0123456789abcdef0123456789abcdef"},
        {"contentAndroid/whatever/viewConfig.xml", "0123456789abcdef0123456789abcdef"},
        {"content/v1.65/atlas/android_16_9/gameplay.xml", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
        {"content\\v1.65\\atlas\\android_16_9\\gameplay.xml", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
        {"content/v1.65\\atlas/android_16_9\\gameplay.xml", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
        // The last part is looked up among files only; a folder of that name does not count.
        {"content/v1.65/atlas", std::nullopt},
        {"content/v1.65/atlas/android_16_9", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"},
        // Only the first folder of a name is walked into.
        {"content/v1.65/atlas/second.xml", std::nullopt},
        {"content/v1.65/nochecksum.xml", ""},
        {"content/v1.65", ""},
        {"content", ""},
        {"content/v1.65/ViewConfig.xml", std::nullopt},
        {"content/v1.65//viewConfig.xml", std::nullopt},
        {"content/v1.65/missing/viewConfig.xml", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(descriptor.getMD5(c.path), c.md5);
    }
}

TEST(FolderDescriptor, AddEntryBuildsMissingFoldersAndReplacesOnlyTheChecksum) {
    FolderDescriptor descriptor;
    EXPECT_EQ(std::string(descriptor.descriptor().name()), "folder");
    EXPECT_EQ(descriptor.descriptor().attribute("name"), "v" + zarrow::Constants::VERSION);

    // The third call names level1.bin again and only changes its checksum. The file keeps its
    // place before level2.bin, and no second entry or folder appears.
    descriptor.addEntry("content/v1.65/levels/book1/level1.bin", "11111111111111111111111111111111");
    descriptor.addEntry("content\\v1.65\\levels\\book1\\level2.bin", "22222222222222222222222222222222");
    descriptor.addEntry("content/v1.65/levels/book1/level1.bin", "33333333333333333333333333333333");
    const zarrow::platform::XmlElement levels = descriptor.descriptor().child("folder");
    EXPECT_EQ(levels.attribute("name"), "levels");
    EXPECT_EQ(levels.children().size(), 1u);
    const zarrow::platform::XmlElement book = levels.child("folder");
    EXPECT_EQ(book.attribute("name"), "book1");
    const zarrow::platform::XmlElement first = book.child();
    EXPECT_EQ(first.attribute("name"), "level1.bin");
    EXPECT_EQ(first.attribute("md5"), "33333333333333333333333333333333");
    EXPECT_EQ(first.nextSibling().attribute("name"), "level2.bin");
    // An element that tests false marks the end of the siblings, so book1 holds exactly two files.
    EXPECT_FALSE(first.nextSibling().nextSibling());

    // The text reads back to the same entries, and copies are independent.
    const FolderDescriptor reread = FolderDescriptor::parse(descriptor.toXml(), "copy");
    EXPECT_EQ(reread.getMD5("content/v1.65/levels/book1/level2.bin"), "22222222222222222222222222222222");
    // If the copy shared its tree with the original, the original would now report the digest made
    // of fours.
    FolderDescriptor copy(descriptor);
    copy.addEntry("content/v1.65/levels/book1/level2.bin", "44444444444444444444444444444444");
    EXPECT_EQ(descriptor.getMD5("content/v1.65/levels/book1/level2.bin"), "22222222222222222222222222222222");
    EXPECT_EQ(descriptor.toXml().find("<?xml"), std::string::npos);

    // The result tells whether an entry was removed, so a second attempt gives false. A path of
    // two parts names no entry and removes nothing, even though looking one up gives an empty
    // string.
    EXPECT_TRUE(descriptor.removeEntry("content/v1.65/levels/book1/level1.bin"));
    EXPECT_FALSE(descriptor.removeEntry("content/v1.65/levels/book1/level1.bin"));
    EXPECT_FALSE(descriptor.removeEntry("content/v1.65"));
    EXPECT_EQ(descriptor.getMD5("content/v1.65/levels/book1/level1.bin"), std::nullopt);
    EXPECT_EQ(descriptor.getMD5("content/v1.65/levels/book1/level2.bin"), "22222222222222222222222222222222");
}

// Covers empty text, a document cut off inside a tag, plain words, and a comment with no root
// element. Each has to throw, so that a broken descriptor can't pass for an empty one.
TEST(FolderDescriptor, RefusesTextThatIsNotADescriptorDocument) {
    for (const char* text : {"", "<folder name=\"v1.65\"><file", "not xml", "<!-- only a comment -->"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(FolderDescriptor::parse(text, "descriptor.xml"), zarrow::platform::XmlError);
    }
}
