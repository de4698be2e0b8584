/*
 * Exercises the static Assets registry for textures, atlases, XML, descriptors and bitmap fonts
 * against a loader that lives in memory. A test fills the fake loader or builds objects itself,
 * registers them, then checks what the registry returns, what the loader saw read or disposed, and
 * which textures were freed. The registry, the bitmap fonts and the installed loader are shared by
 * the whole process, so the fixture swaps the loader in before a test and clears all three after
 * it. Texture::liveCount is compared before and after refused or failed calls to show that they
 * leave no texture behind.
 */
#include "foundation/Assets.h"
#include "foundation/AssetsError.h"
#include "platform/display/TextField.h"
#include "platform/object/Xml.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

using namespace zarrow;
using platform::Bitmap;
using platform::Texture;
using platform::TextureAtlas;

namespace {

// Two 4x4 regions side by side that fill an 8x4 bitmap, the size atlas() and image() use by
// default: gem starts at x 0, tile at x 4.
const char* kAtlasXml = R"(<TextureAtlas>
  <SubTexture name="gem" x="0" y="0" width="4" height="4"/>
  <SubTexture name="tile" x="4" y="0" width="4" height="4"/>
</TextureAtlas>)";

// Loaded items by name, counting what the registry reads and disposes.
class FakeLoader : public AssetsLoader {
public:
    std::map<std::string, std::shared_ptr<AssetsLoaderContent>> items;
    // Mutable because content() is const yet has to log the names asked for. A multiset keeps
    // repeated reads of one name countable.
    mutable std::multiset<std::string> reads;
    // Item name and dropContent flag in call order, so tests can check the order of disposal as
    // well as the flag.
    std::vector<std::pair<std::string, bool>> disposed;

    // The read is logged before the lookup, so a request for an absent item counts as a read too.
    std::shared_ptr<const AssetsLoaderContent> content(const std::string& item) const override {
        reads.insert(item);
        auto it = items.find(item);
        return it == items.end() ? nullptr : it->second;
    }
    // Keyed by item and symbol. The value is a factory, so the test decides whether a lookup hands
    // out one shared texture or makes a new one.
    std::map<std::pair<std::string, std::string>, ClassFactory> classes;
    ClassFactory getClass(const std::string& item, const std::string& symbol) const override {
        auto it = classes.find({item, symbol});
        return it == classes.end() ? ClassFactory{} : it->second;
    }
    // erase returns how many entries went, so disposing an unknown name, or the same item twice,
    // adds nothing to the log.
    void dispose(const std::string& item, bool dropContent) override {
        if (items.erase(item)) disposed.emplace_back(item, dropContent);
    }

    // The three helpers below replace the whole entry, so an item holds one kind of content. The
    // failure test relies on this when it asks for an image under the name of an XML item.
    void image(const std::string& name, int32_t w = 8, int32_t h = 4) {
        items[name] = std::make_shared<AssetsLoaderContent>();
        items[name]->image = std::make_shared<Bitmap>(w, h, 0xff00ff00);
    }
    void xml(const std::string& name, const std::string& text) {
        items[name] = std::make_shared<AssetsLoaderContent>();
        items[name]->xml = std::make_shared<platform::XmlDocument>(platform::XmlDocument::parse(text, name));
    }
    void bytes(const std::string& name, std::vector<uint8_t> data) {
        items[name] = std::make_shared<AssetsLoaderContent>();
        items[name]->bytes = std::make_shared<std::vector<uint8_t>>(std::move(data));
    }
};

class AssetsTest : public ::testing::Test {
protected:
    // The raw pointer is taken before ownership moves into install. It stays usable until TearDown
    // swaps the loader back.
    void SetUp() override {
        auto fake = std::make_unique<FakeLoader>();
        loader = fake.get();
        previous = AssetsLoader::install(std::move(fake));
    }
    // The registry and the fonts are emptied while the fake is still installed. Restoring the
    // previous loader comes last, because that ends the fake's life and leaves the loader pointer
    // unusable.
    void TearDown() override {
        Assets::resetForTests();
        platform::TextField::unregisterAllBitmapFonts(true);
        AssetsLoader::install(std::move(previous));
    }

    // Makes a new texture and a new atlas on each call, so tests can tell two atlases of equal
    // content apart by pointer.
    static std::shared_ptr<TextureAtlas> atlas() {
        return std::make_shared<TextureAtlas>(Texture::fromBitmap(Bitmap(8, 4, 0xffffffff)), kAtlasXml);
    }

    FakeLoader* loader = nullptr;
    std::unique_ptr<AssetsLoader> previous;
};

TEST_F(AssetsTest, FirstRegistrationWinsUnlessReplaced) {
    auto a = atlas(), b = atlas();
    Assets::registerAtlas("GameUIAtlas", a);
    Assets::registerAtlas("GameUIAtlas", b);
    EXPECT_EQ(Assets::getAtlas("GameUIAtlas"), a);
    EXPECT_FALSE(b->disposed()); // still the caller's

    // With replace, the registry disposes the atlas it lets go of, so a caller must not go on
    // using the old one.
    Assets::registerAtlas("GameUIAtlas", b, true);
    EXPECT_EQ(Assets::getAtlas("GameUIAtlas"), b);
    EXPECT_TRUE(a->disposed());
    EXPECT_FALSE(b->disposed());

    // Offering the registered atlas again with replace must not dispose what stays registered.
    Assets::registerAtlas("GameUIAtlas", b, true);
    EXPECT_EQ(Assets::getAtlas("GameUIAtlas"), b);
    EXPECT_FALSE(b->disposed());
}

// A refused registration must not build a texture and throw it away. The 3x3 size tells the second
// bitmap from the first, which is 2x2.
TEST_F(AssetsTest, TextureRegisteredWithoutReplaceIsNotEvenMade) {
    Assets::registerTextureImage("PrizeIngame", Bitmap(2, 2));
    auto first = Assets::getTexture("PrizeIngame");
    // Counted after the first registration, so that texture is part of the baseline and the
    // refused call has to add zero.
    const int32_t live = Texture::liveCount();
    Assets::registerTextureImage("PrizeIngame", Bitmap(3, 3));
    EXPECT_EQ(Texture::liveCount(), live);
    EXPECT_EQ(Assets::getTexture("PrizeIngame"), first);

    Assets::registerTextureImage("PrizeIngame", Bitmap(3, 3), true);
    EXPECT_TRUE(first->disposed());
    EXPECT_EQ(Assets::getTexture("PrizeIngame")->width(), 3);
}

TEST_F(AssetsTest, MissingNamesGiveNullAndDisposeNothing) {
    Assets::registerAtlas("kept", atlas());
    // The names cover an empty one, an unknown one and one that another test registers, so state
    // left over from that test would show here too.
    for (const char* name : {"", "nothing", "GameUIAtlas"}) {
        EXPECT_EQ(Assets::getTexture(name), nullptr);
        EXPECT_EQ(Assets::getAtlas(name), nullptr);
        EXPECT_EQ(Assets::getXml(name), nullptr);
        EXPECT_EQ(Assets::getDescriptor(name), nullptr);
        EXPECT_FALSE(Assets::textureIsRegister(name) || Assets::atlasIsRegister(name) ||
                     Assets::xmlIsRegister(name) || Assets::descriptorIsRegister(name));
        Assets::disposeTexture(name);
        Assets::disposeAtlas(name);
        Assets::disposeXml(name);
        Assets::disposeDescriptor(name);
    }
    EXPECT_FALSE(Assets::getAtlas("kept")->disposed());
    // A null object is not a registration.
    Assets::registerXML("x", nullptr);
    EXPECT_FALSE(Assets::xmlIsRegister("x"));
}

// Disposing one name reaches through a region to the sheet it was cut from, while the bulk call
// leaves such a sheet alone. Code that shares a sheet between regions has to know which of the two
// it calls.
TEST_F(AssetsTest, DisposingARegionTextureFreesItsParentButDisposeAllDoesNot) {
    auto sheet = Texture::fromBitmap(Bitmap(8, 4));
    auto region = Texture::fromTexture(sheet, {0, 0, 4, 4});
    // Captures the region by value and returns that same texture on each call, which is what lets
    // the check below compare pointers.
    loader->classes[{"lib", "GemImage"}] = [region] { return std::any(region); };
    Assets::registerTextureInSWF("gem", "lib", "GemImage");
    ASSERT_EQ(Assets::getTexture("gem"), region);
    Assets::disposeTexture("gem");
    EXPECT_FALSE(Assets::textureIsRegister("gem"));
    EXPECT_TRUE(sheet->disposed());

    auto sheet2 = Texture::fromBitmap(Bitmap(8, 4));
    // Makes a new region per call and captures sheet2 by reference, so this factory may run only
    // while the test body does.
    loader->classes[{"lib", "TileImage"}] = [&] { return std::any(Texture::fromTexture(sheet2, {4, 0, 4, 4})); };
    Assets::registerTextureInSWF("tile", "lib", "TileImage");
    Assets::registerTextureImage("plain", Bitmap(2, 2));
    auto plain = Assets::getTexture("plain");
    auto ui = atlas();
    Assets::registerAtlas("ui", ui);

    Assets::disposeAllTextures();
    EXPECT_FALSE(Assets::textureIsRegister("tile") || Assets::textureIsRegister("plain"));
    // A plain texture has no parent sheet to spare, so the bulk call does free it.
    EXPECT_TRUE(plain->disposed());
    EXPECT_FALSE(sheet2->disposed());
    // Atlases stay registered and drawable.
    EXPECT_EQ(Assets::getAtlas("ui"), ui);
    // Being registered is not enough: the region must still reach its pixels, which it could not
    // if the bulk call had freed the atlas texture.
    ASSERT_NE(ui->getTexture("gem"), nullptr);
    EXPECT_NE(ui->getTexture("gem")->bitmap(), nullptr);
}

// The last two arguments are replace and dispose. A taken name without replace ends the call
// before the loader is touched, even though disposal was asked for, so the caller still owns cfgB
// afterwards.
TEST_F(AssetsTest, RegistrationFromLoaderSkipsATakenNameWithoutReadingOrDisposing) {
    loader->xml("cfgA", "<config a='1'/>");
    loader->xml("cfgB", "<config b='1'/>");
    Assets::registerXMLFromLoader("config", "cfgA", false, true);
    EXPECT_EQ(loader->disposed, (std::vector<std::pair<std::string, bool>>{{"cfgA", true}}));
    ASSERT_TRUE(Assets::xmlIsRegister("config"));

    // Forgets the reads made for cfgA, so the count below covers just the refused call.
    loader->reads.clear();
    Assets::registerXMLFromLoader("config", "cfgB", false, true);
    EXPECT_EQ(loader->reads.count("cfgB"), 0u);
    EXPECT_EQ(loader->items.count("cfgB"), 1u);
    // The attribute names tell the documents apart: a comes from cfgA, b from cfgB.
    EXPECT_TRUE(Assets::getXml("config")->root().hasAttribute("a"));

    Assets::registerXMLFromLoader("config", "cfgB", true);
    EXPECT_TRUE(Assets::getXml("config")->root().hasAttribute("b"));
    EXPECT_EQ(loader->items.count("cfgB"), 1u); // not asked to dispose
}

TEST_F(AssetsTest, RegistersEachKindFromLoadedItems) {
    loader->image("mapTx");
    loader->xml("mapXml", kAtlasXml);
    // Disposal is requested here, so both the image and the XML item must be gone, which the empty
    // item map confirms.
    Assets::registerAtlasFromLoader("MapUIAtlas", "mapTx", "mapXml", false, true);
    auto map = Assets::getAtlas("MapUIAtlas");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getNames(), (std::vector<std::string>{"gem", "tile"}));
    EXPECT_TRUE(loader->items.empty());

    loader->image("prize", 5, 3);
    Assets::registerTextureFromLoader("PrizeIngame", "prize");
    EXPECT_EQ(Assets::getTexture("PrizeIngame")->width(), 5);

    // Goes through encoding and back: the object is encoded to bytes, the registry decodes them,
    // and the result is compared by value because it is a different object.
    platform::ObjectValue layout = {{"pos", {{"name", "root"}}}, {"atlases", platform::ObjectValue::array()}};
    loader->bytes("shop.swfpck", platform::encodeObject(layout));
    Assets::registerDescriptorFromLoader("shop", "shop.swfpck");
    ASSERT_TRUE(Assets::descriptorIsRegister("shop"));
    EXPECT_EQ(*Assets::getDescriptor("shop"), layout);

    const platform::XmlDocument doc = platform::XmlDocument::parse(std::string(kAtlasXml), "atlas");
    const platform::XmlElement xml = doc.root();
    Bitmap bitmap(8, 4);
    auto made = Assets::registerAtlasFromBitmap("shopAtlas", &bitmap, xml);
    EXPECT_EQ(made, Assets::getAtlas("shopAtlas"));
    // Without replace the registered atlas comes back and no new one is made.
    EXPECT_EQ(Assets::registerAtlasFromBitmap("shopAtlas", &bitmap, xml), made);
    // Replacing returns a new atlas and disposes the old one, so a pointer kept from the first
    // call is of no use for drawing any more.
    EXPECT_NE(Assets::registerAtlasFromBitmap("shopAtlas", &bitmap, xml, true), made);
    EXPECT_TRUE(made->disposed());
}

// Covers items that are absent, of the wrong kind, empty or undecodable. The caller gets the same
// wording for all of them, so the message does not tell which it was.
TEST_F(AssetsTest, LoaderFailuresNameTheItemAndRegisterNothing) {
    loader->xml("someXml", kAtlasXml);
    loader->image("someImage");
    loader->bytes("junk", {0xff, 0x00, 0x13});
    loader->bytes("empty", {});
    const platform::XmlDocument doc = platform::XmlDocument::parse(std::string(kAtlasXml), "atlas");
    const platform::XmlElement xml = doc.root();
    Bitmap bitmap(8, 4);
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // Atlas messages name the XML first and the bitmap second, the reverse of the argument order.
    // The two bitmap cases fail on a null bitmap and on an empty element.
    const std::vector<Case> cases = {
        {[] { Assets::registerTextureFromLoader("t", "someXml"); }, "Image someXml doesn't exist"},
        {[] { Assets::registerTextureFromLoader("t", "missing"); }, "Image missing doesn't exist"},
        {[] { Assets::registerTextureInSWF("t", "lib", "Pic"); }, "Image Pic in lib doesn't exist"},
        {[] { Assets::registerXMLFromLoader("x", "someImage"); }, "XML someImage doesn't exist"},
        {[] { Assets::registerDescriptorFromLoader("d", "missing"); }, "Descriptor missing doesn't exist"},
        {[] { Assets::registerDescriptorFromLoader("d", "empty"); }, "Descriptor empty doesn't exist"},
        {[] { Assets::registerDescriptorFromLoader("d", "junk"); }, "Descriptor junk doesn't exist"},
        {[] { Assets::registerAtlasFromLoader("a", "someImage", "missing"); },
         "XML missing or Bitmap someImage doesn't exist"},
        {[] { Assets::registerAtlasFromLoader("a", "someXml", "someXml"); },
         "XML someXml or Bitmap someXml doesn't exist"},
        {[&] { Assets::registerAtlasFromBitmap("a", nullptr, xml); }, "Error registering Atlas from bitmapdata"},
        {[&] { Assets::registerAtlasFromBitmap("a", &bitmap, platform::XmlElement()); },
         "Error registering Atlas from bitmapdata"},
    };
    // One baseline for all cases. It matters most for the atlas whose image exists but whose XML
    // is missing: no texture may be left over from the good half.
    const int32_t live = Texture::liveCount();
    for (const auto& c : cases) {
        // ADD_FAILURE is reached only when the call returns normally. An exception of an unrelated
        // type is not caught here and fails the test by itself.
        try {
            c.call();
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const AssetsError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(Texture::liveCount(), live);
    EXPECT_FALSE(Assets::textureIsRegister("t") || Assets::xmlIsRegister("x") || Assets::descriptorIsRegister("d") ||
                 Assets::atlasIsRegister("a"));
    // The four items put in at the start are all still there, so a failed registration consumes
    // nothing.
    EXPECT_EQ(loader->items.size(), 4u);
}

TEST_F(AssetsTest, FontPackRegistersEveryFontOverOneTextureAndReleasesItsItems) {
    // Builds a font with a single 4x4 glyph for the letter A. Face and size are what vary, because
    // they form the registered name: Title and 40 give Title_40.
    auto font = [](const std::string& face, int size) {
        return "<font><info face='" + face + "' size='" + std::to_string(size) +
               "'/><common lineHeight='10' base='8'/><chars><char id='65' x='0' y='0' width='4' height='4' "
               "xoffset='0' yoffset='0' xadvance='5'/></chars></font>";
    };
    // The pack name is a prefix: Fonts is looked up as the image FontsTx and the XML FontsFnt.
    loader->image("FontsTx");
    loader->xml("FontsFnt", "<fonts>" + font("Title", 40) + font("Title", 24) + font("Body", 18) + "</fonts>");
    Assets::loadAndRegisterFonts("Fonts");

    // The first font supplies the reference. The roots are compared, not the textures, so the
    // check holds even if a font has its own region of the sheet.
    std::shared_ptr<Texture> shared;
    for (const char* name : {"Title_40", "Title_24", "Body_18"}) {
        auto registered = platform::TextField::getBitmapFont(name);
        ASSERT_NE(registered, nullptr) << name;
        if (!shared) shared = registered->texture();
        EXPECT_EQ(&registered->texture()->root(), &shared->root()) << name;
    }
    EXPECT_TRUE(loader->items.empty());
    // Both items are released with their content, the image before the XML.
    EXPECT_EQ(loader->disposed, (std::vector<std::pair<std::string, bool>>{{"FontsTx", true}, {"FontsFnt", true}}));

    Assets::unregisterFont("Title_24");
    EXPECT_EQ(platform::TextField::getBitmapFont("Title_24"), nullptr);
    Assets::unregisterAllFonts();
    EXPECT_EQ(platform::TextField::getBitmapFont("Body_18"), nullptr);

    // A pack whose items are not loaded is the caller's mistake.
    EXPECT_THROW(Assets::loadAndRegisterFont("Score"), std::logic_error);
}

} // namespace
