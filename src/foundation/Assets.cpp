/*
 * Keeps four process-wide tables of shared objects by name: textures, atlases, XML documents and
 * descriptors. The methods that read from the loader take a loaded item, turn it into the object,
 * pass it to the matching register method and then, if asked, drop the item. Registration ends in
 * store, which settles whether the name is free. Getters share ownership, so a caller can still
 * hold a texture or atlas that has been disposed under its name. Fonts bypass the tables and go to
 * TextField. The tables have no locking of their own.
 */
#include "foundation/Assets.h"
#include "platform/core/ResetRegistry.h"

#include "foundation/AssetsError.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/TextField.h"
#include "platform/object/Xml.h"

#include <exception>
#include <stdexcept>
#include <unordered_map>

namespace zarrow {

using platform::Bitmap;
using platform::ObjectValue;
using platform::Texture;
using platform::TextureAtlas;

namespace {

template <typename T>
using Map = std::unordered_map<std::string, std::shared_ptr<T>>;

// Built on first use, like the other three tables, so it does not depend on the order in which
// static objects are initialised.
Map<Texture>& textures() {
    static Map<Texture> map;
    return map;
}
Map<TextureAtlas>& atlases() {
    static Map<TextureAtlas> map;
    return map;
}
Map<platform::XmlDocument>& xmls() {
    static Map<platform::XmlDocument> map;
    return map;
}
Map<ObjectValue>& descriptors() {
    static Map<ObjectValue> map;
    return map;
}

// An absent name gives null. As store never keeps a null, a null result means the name is not
// registered.
template <typename T>
std::shared_ptr<T> lookup(const Map<T>& map, const std::string& name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

// Memory goes as its last owner lets go; there is no collector to run, so a collection request is a no-op kept
// where the registry frees large objects.
void requestCollection() {}

// Stores what make() gives only when the name is free, so a losing candidate is never made (a texture would count
// against the live textures). With replace the old entry is disposed first, unless it is the very object offered.
template <typename T, typename Make, typename Dispose>
void store(Map<T>& map, const std::string& name, bool replace, const std::shared_ptr<T>& offered, Make make,
           Dispose dispose) {
    auto existing = lookup(map, name);
    // Has to come before the disposal: otherwise registering the same texture again with replace
    // would free it and then store the dead object.
    if (existing && offered && existing == offered) return;
    // The disposal erases the entry, which leaves the name free for the check below. Without
    // replace, that check ends the call and the old entry stays.
    if (replace) dispose(name);
    if (lookup(map, name)) return;
    // Runs after the disposal, so if making a replacement throws, the old entry is already gone.
    std::shared_ptr<T> made = make();
    if (made) map[name] = std::move(made);
}

// For objects that exist already, where make only hands over the one offered. A null object with
// replace removes the old entry and stores nothing.
template <typename T, typename Dispose>
void storeObject(Map<T>& map, const std::string& name, std::shared_ptr<T> object, bool replace, Dispose dispose) {
    store(map, name, replace, object, [&] { return object; }, dispose);
}

std::shared_ptr<const AssetsLoaderContent> loaded(const std::string& item) { return AssetsLoader::i().content(item); }

// The font operations expect their items loaded; a missing one is the caller's mistake.
std::shared_ptr<const AssetsLoaderContent> required(const std::string& item) {
    auto content = loaded(item);
    if (!content) throw std::logic_error("Loader item " + item + " is not loaded");
    return content;
}

// Builds the item names from the prefix: "main" needs the items "mainTx" and "mainFnt". The checks
// run before the texture is made, so a failed one leaves nothing to free.
void registerFontPack(const std::string& prefix) {
    const std::string imageItem = prefix + "Tx";
    const std::string xmlItem = prefix + "Fnt";
    auto image = required(imageItem);
    auto xml = required(xmlItem);
    if (!image->image) throw std::logic_error("Loader item " + imageItem + " holds no image");
    if (!xml->xml) throw std::logic_error("Loader item " + xmlItem + " holds no XML");

    // One texture shared by every font of the pack.
    auto texture = Texture::fromBitmap(*image->image, false);
    std::vector<std::shared_ptr<platform::BitmapFont>> fonts;
    try {
        fonts = platform::BitmapFont::fromXml(texture, xml->xml->serialize(false, true), xmlItem);
    } catch (...) {
        // No font came out of the call to take the texture over, so it is freed here before the
        // error goes on.
        texture->dispose();
        throw;
    }
    // Each font is registered under its own name, not under the pack's prefix.
    for (auto& font : fonts) platform::TextField::registerBitmapFont(font, font->registeredName());
    // Reached only when the whole pack is registered; an error above leaves both items in the
    // loader.
    Assets::disposeLoaderItem(imageItem, true);
    Assets::disposeLoaderItem(xmlItem, true);
}

} // namespace

// Loaded items -------------------------------------------------------------------------------------------------

std::shared_ptr<const AssetsLoaderContent> Assets::getLoaderContent(const std::string& item) { return loaded(item); }

// The factory can be empty, so registerTextureInSWF tests it before calling.
AssetsLoader::ClassFactory Assets::getLoaderClass(const std::string& item, const std::string& symbol) {
    return AssetsLoader::i().getClass(item, symbol);
}

void Assets::disposeLoaderItem(const std::string& item, bool dropContent) {
    AssetsLoader::i().dispose(item, dropContent);
    requestCollection();
}

// Textures -----------------------------------------------------------------------------------------------------

std::shared_ptr<Texture> Assets::getTexture(const std::string& name) { return lookup(textures(), name); }

bool Assets::textureIsRegister(const std::string& name) { return getTexture(name) != nullptr; }

void Assets::registerTextureImage(const std::string& name, const Bitmap& bitmap, bool replace, bool mipMaps) {
    // No object is offered, so replace disposes whatever holds the name. The lambda may borrow
    // bitmap by reference because store runs it before returning.
    store(textures(), name, replace, {}, [&] { return Texture::fromBitmap(bitmap, mipMaps); }, disposeTexture);
}

// Whatever the method's name suggests, the bytes are read as PNG.
void Assets::registerTextureATF(const std::string& name, const std::vector<uint8_t>& bytes, bool replace) {
    store(textures(), name, replace, {}, [&] { return Texture::fromPngBytes(bytes, name); }, disposeTexture);
}

void Assets::registerTextureFromLoader(const std::string& name, const std::string& item, bool replace,
                                       bool disposeItem, bool mipMaps) {
    // A taken name ends the call before the loader is asked: a missing item raises no error then,
    // and the item stays loaded even with disposeItem.
    if (!replace && textureIsRegister(name)) return;
    auto content = loaded(item);
    // A picture the loader decoded already is not decoded a second time from its bytes.
    if (content && content->image) {
        registerTextureImage(name, *content->image, replace, mipMaps);
    } else if (content && content->bytes && !content->bytes->empty()) {
        // Raw bytes are the second choice, and mipMaps has no effect on this path.
        registerTextureATF(name, *content->bytes, replace);
    } else {
        // Thrown before anything is registered, so even with replace the old texture survives a
        // missing item.
        throw AssetsError("Image " + item + " doesn't exist");
    }
    if (disposeItem) disposeLoaderItem(item, true);
}

void Assets::registerTextureInSWF(const std::string& name, const std::string& item, const std::string& className,
                                  bool replace, bool mipMaps) {
    if (!replace && textureIsRegister(name)) return;
    // Stays empty when the item has no such class. The pointer form of any_cast then gives null
    // instead of throwing, and the chain falls through to the error.
    std::any made;
    if (auto make = getLoaderClass(item, className)) made = make();
    // any_cast matches the exact type, so a factory must return a shared texture, a shared bitmap
    // or a plain bitmap; a raw pointer, for example, would end in the error.
    if (auto* texture = std::any_cast<std::shared_ptr<Texture>>(&made); texture && *texture) {
        // The finished texture is offered as well, so getting the same one again leaves the entry
        // untouched. mipMaps plays no part, as nothing is uploaded here.
        store(textures(), name, replace, *texture, [&] { return *texture; }, disposeTexture);
    } else if (auto* bitmap = std::any_cast<std::shared_ptr<Bitmap>>(&made); bitmap && *bitmap) {
        registerTextureImage(name, **bitmap, replace, mipMaps);
    } else if (auto* plain = std::any_cast<Bitmap>(&made)) {
        registerTextureImage(name, *plain, replace, mipMaps);
    } else {
        throw AssetsError("Image " + className + " in " + item + " doesn't exist");
    }
}

void Assets::disposeTexture(const std::string& name) {
    auto& map = textures();
    if (auto texture = lookup(map, name)) {
        // Disposed explicitly, because erasing the entry would free nothing while a caller still
        // holds the pointer. An unknown name skips all this.
        texture->dispose();
        // A region holds no pixels of its own: freeing memory means freeing the picture it is cut from.
        if (!texture->isRoot()) texture->root().dispose();
        map.erase(name);
    }
    requestCollection();
}

void Assets::disposeAllTextures() {
    // Swapped out first, so the table is already empty while the textures are being disposed.
    Map<Texture> old;
    old.swap(textures());
    for (auto& [name, texture] : old) {
        if (texture) texture->dispose();
    }
}

// XML documents ------------------------------------------------------------------------------------------------

std::shared_ptr<platform::XmlDocument> Assets::getXml(const std::string& name) { return lookup(xmls(), name); }

bool Assets::xmlIsRegister(const std::string& name) { return getXml(name) != nullptr; }

void Assets::registerXML(const std::string& name, std::shared_ptr<platform::XmlDocument> xml, bool replace) {
    storeObject(xmls(), name, std::move(xml), replace, disposeXml);
}

void Assets::registerXMLFromLoader(const std::string& name, const std::string& item, bool replace, bool disposeItem) {
    if (!replace && xmlIsRegister(name)) return;
    auto content = loaded(item);
    if (!content || !content->xml) throw AssetsError("XML " + item + " doesn't exist");
    // The table shares the loader's own document, not a copy. Registering the same item again
    // under this name therefore keeps the entry, even with replace.
    registerXML(name, content->xml, replace);
    if (disposeItem) disposeLoaderItem(item, true);
}

// Only lets go of the table's share: whoever still holds the document can go on using it.
// Descriptors work the same way.
void Assets::disposeXml(const std::string& name) { xmls().erase(name); }

// Descriptors --------------------------------------------------------------------------------------------------

std::shared_ptr<ObjectValue> Assets::getDescriptor(const std::string& name) { return lookup(descriptors(), name); }

bool Assets::descriptorIsRegister(const std::string& name) { return getDescriptor(name) != nullptr; }

void Assets::registerDescriptor(const std::string& name, std::shared_ptr<ObjectValue> descriptor, bool replace) {
    storeObject(descriptors(), name, std::move(descriptor), replace, disposeDescriptor);
}

void Assets::registerDescriptorFromLoader(const std::string& name, const std::string& item, bool replace,
                                          bool disposeItem) {
    if (!replace && descriptorIsRegister(name)) return;
    auto content = loaded(item);
    const std::string missing = "Descriptor " + item + " doesn't exist";
    // An item without bytes and one with an empty list count as missing alike.
    if (!content || !content->bytes || content->bytes->empty()) throw AssetsError(missing);
    std::shared_ptr<ObjectValue> descriptor;
    try {
        // Each call decodes a new object, so one item registered under two names gives two
        // independent descriptors. Only format errors are wrapped; any other exception passes
        // through unchanged.
        descriptor = std::make_shared<ObjectValue>(platform::decodeObject(*content->bytes, item));
    } catch (const platform::ObjectFormatError&) {
        // The nested error names the fault in the bytes.
        std::throw_with_nested(AssetsError(missing));
    }
    // Decoding is finished by now, so bad bytes never cost the descriptor that replace would
    // remove.
    registerDescriptor(name, std::move(descriptor), replace);
    if (disposeItem) disposeLoaderItem(item, true);
}

void Assets::disposeDescriptor(const std::string& name) { descriptors().erase(name); }

// Atlases ------------------------------------------------------------------------------------------------------

std::shared_ptr<TextureAtlas> Assets::getAtlas(const std::string& name) { return lookup(atlases(), name); }

bool Assets::atlasIsRegister(const std::string& name) { return getAtlas(name) != nullptr; }

// If the name is taken and replace is false, the atlas given is not stored, and disposing it
// remains the caller's task.
void Assets::registerAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas, bool replace) {
    storeObject(atlases(), name, std::move(atlas), replace, disposeAtlas);
}

namespace {

// The atlas over a new texture made from the bitmap; the texture is freed again when the description is bad.
std::shared_ptr<TextureAtlas> makeAtlas(const Bitmap& bitmap, const std::string& xml, bool mipMaps,
                                        const std::string& source) {
    auto texture = Texture::fromBitmap(bitmap, mipMaps);
    try {
        return std::make_shared<TextureAtlas>(texture, xml, source);
    } catch (...) {
        texture->dispose();
        throw;
    }
}

} // namespace

void Assets::registerAtlasFromLoader(const std::string& name, const std::string& imageItem,
                                     const std::string& xmlItem, bool replace, bool disposeItems, bool mipMaps) {
    // Leaves before an atlas and its texture are built only to be refused by store.
    if (!replace && atlasIsRegister(name)) return;
    auto image = loaded(imageItem);
    auto xml = loaded(xmlItem);
    if (!image || !image->image || !xml || !xml->xml) {
        throw AssetsError("XML " + xmlItem + " or Bitmap " + imageItem + " doesn't exist");
    }
    // The argument is built before registerAtlas disposes the old entry, so a bad description
    // leaves the registered atlas in place.
    registerAtlas(name, makeAtlas(*image->image, xml->xml->serialize(false, true), mipMaps, xmlItem), replace);
    if (disposeItems) {
        disposeLoaderItem(imageItem, true);
        disposeLoaderItem(xmlItem, true);
    }
}

std::shared_ptr<TextureAtlas> Assets::registerAtlasFromBitmap(const std::string& name, const Bitmap* bitmap,
                                                              const platform::XmlElement& atlasXml, bool replace,
                                                              bool mipMaps) {
    // Checked before the name, so a missing bitmap or element throws even if the atlas is
    // registered already.
    if (!bitmap || !atlasXml) throw AssetsError("Error registering Atlas from bitmapdata");
    if (!replace && atlasIsRegister(name)) return getAtlas(name);
    registerAtlas(name, makeAtlas(*bitmap, atlasXml.serialize(true), mipMaps, name), replace);
    return getAtlas(name);
}

// The texture that makeAtlas creates is not entered in the texture table, so disposeTexture and
// disposeAllTextures do not reach it by name.
void Assets::disposeAtlas(const std::string& name) {
    auto& map = atlases();
    if (auto atlas = lookup(map, name)) {
        atlas->dispose();
        map.erase(name);
    }
    requestCollection();
}

// Fonts --------------------------------------------------------------------------------------------------------

void Assets::loadAndRegisterFonts(const std::string& prefix) { registerFontPack(prefix); }

// Does the same as loadAndRegisterFonts: one pack can hold several fonts, and all of them are
// registered.
void Assets::loadAndRegisterFont(const std::string& prefix) { registerFontPack(prefix); }

// Expects the name the font was registered under, not the prefix of its pack.
void Assets::unregisterFont(const std::string& name) { platform::TextField::unregisterBitmapFont(name, true); }

void Assets::unregisterAllFonts() { platform::TextField::unregisterAllBitmapFonts(true); }

// Drops the entries without calling dispose, unlike disposeAllTextures, so objects still held
// elsewhere stay usable. Registered fonts are not touched.
void Assets::resetForTests() {
    textures().clear();
    atlases().clear();
    xmls().clear();
    descriptors().clear();
}

} // namespace zarrow

namespace {
// Loaded textures, atlases and documents belong to one run.
const bool resetRegistered = zarrow::platform::ResetRegistry::add("Assets", [] { zarrow::Assets::resetForTests(); });
} // namespace
