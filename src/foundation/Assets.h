#pragma once

#include "foundation/AssetsLoader.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/object/ObjectValue.h"
#include "platform/object/XmlElement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

// The app-wide registry of loaded graphics and data by name: textures, texture atlases, XML documents and
// descriptor objects, plus the registration of bitmap fonts with the display engine and plain access to the loaded
// items of the loader queue (AssetsLoader::i()).
//
// Registering under a name already taken keeps the old entry (and leaves the new object to the caller) unless
// replace is asked, which disposes the old entry first. Registrations from loaded items throw AssetsError when the
// item holds no content of the needed kind; the font operations throw std::logic_error for an item not loaded.
class Assets {
public:
    // The file-name ending of layout packs, which the loader registers as descriptors.
    static inline const std::string SWFPCK = "swfpck";

    // Loaded items.
    static std::shared_ptr<const AssetsLoaderContent> getLoaderContent(const std::string& item);
    static AssetsLoader::ClassFactory getLoaderClass(const std::string& item, const std::string& symbol);
    static void disposeLoaderItem(const std::string& item, bool dropContent = false);

    // Textures.
    static std::shared_ptr<platform::Texture> getTexture(const std::string& name);
    static bool textureIsRegister(const std::string& name);
    static void registerTextureImage(const std::string& name, const platform::Bitmap& bitmap, bool replace = false,
                                     bool mipMaps = false);
    // Compressed texture data; ours is PNG in the compressed format's place.
    static void registerTextureATF(const std::string& name, const std::vector<uint8_t>& bytes, bool replace = false);
    static void registerTextureFromLoader(const std::string& name, const std::string& item, bool replace = false,
                                          bool disposeItem = false, bool mipMaps = false);
    // The picture an asset class of a loaded code library makes: a Bitmap, a shared Bitmap or a ready texture.
    static void registerTextureInSWF(const std::string& name, const std::string& item, const std::string& className,
                                     bool replace = false, bool mipMaps = false);
    // Disposes the texture, and the texture it is a region of.
    static void disposeTexture(const std::string& name);
    static void disposeAllTextures();

    // XML documents.
    static std::shared_ptr<platform::XmlDocument> getXml(const std::string& name);
    static bool xmlIsRegister(const std::string& name);
    static void registerXML(const std::string& name, std::shared_ptr<platform::XmlDocument> xml, bool replace = false);
    static void registerXMLFromLoader(const std::string& name, const std::string& item, bool replace = false,
                                      bool disposeItem = false);
    static void disposeXml(const std::string& name);

    // Descriptors (layout descriptors in object form).
    static std::shared_ptr<platform::ObjectValue> getDescriptor(const std::string& name);
    static bool descriptorIsRegister(const std::string& name);
    static void registerDescriptor(const std::string& name, std::shared_ptr<platform::ObjectValue> descriptor,
                                   bool replace = false);
    // Decodes the item's bytes as one object value.
    static void registerDescriptorFromLoader(const std::string& name, const std::string& item, bool replace = false,
                                             bool disposeItem = false);
    static void disposeDescriptor(const std::string& name);

    // Texture atlases.
    static std::shared_ptr<platform::TextureAtlas> getAtlas(const std::string& name);
    static bool atlasIsRegister(const std::string& name);
    static void registerAtlas(const std::string& name, std::shared_ptr<platform::TextureAtlas> atlas,
                              bool replace = false);
    static void registerAtlasFromLoader(const std::string& name, const std::string& imageItem,
                                        const std::string& xmlItem, bool replace = false, bool disposeItems = false,
                                        bool mipMaps = false);
    // Gives the atlas registered under the name afterwards (the old one when it stays).
    static std::shared_ptr<platform::TextureAtlas> registerAtlasFromBitmap(const std::string& name,
                                                                           const platform::Bitmap* bitmap,
                                                                           const platform::XmlElement& atlasXml,
                                                                           bool replace = false, bool mipMaps = false);
    static void disposeAtlas(const std::string& name);

    // Bitmap fonts, kept in the display engine's font registry under face + "_" + size.
    // The font pack: image item prefix + "Tx", XML item prefix + "Fnt" holding one `font` element per font.
    static void loadAndRegisterFonts(const std::string& prefix);
    // A pack of one font: the XML item is the font description itself.
    static void loadAndRegisterFont(const std::string& prefix);
    static void unregisterFont(const std::string& name);
    static void unregisterAllFonts();

    // Debug listing; prints nothing.
    static void traceRegisteredAssets() {}

    // Forgets every entry without disposing anything; for tests only.
    static void resetForTests();
};

} // namespace zarrow
