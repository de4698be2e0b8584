/*
 * Turns a piece's type and colour, or a fixed name per mode object, into an image or clip, taking
 * a used one from the pool before building a new one. The named getters all end in
 * getGameplayImage or getGameplayMovie, which share m_pool. Objects return through
 * recycleGameplayAsset, which files them under their display name, the same string the getters
 * search by. Stills come from the gameplay atlas and clips from the obstacles atlas. Unknown
 * types, unregistered atlases and missing textures end in exceptions rather than null results.
 */
#include "gameplay/core/View/Board/PiecesAssetManager.h"

#include "foundation/Assets.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"

#include <stdexcept>

namespace zarrow {

namespace {

constexpr double BOMB_FPS = 12;

const std::string& colourTexture(const std::string& color) {
    static const std::unordered_map<std::string, std::string> names{
        {"red", "gema01"},  {"yellow", "gema02"}, {"blue", "gema03"}, {"green", "gema04"},
        {"cyan", "gema05"}, {"violet", "gema06"}, {"pet", "cage"},
    };
    // Looked up with find, since operator[] would add an empty name for an unknown colour instead
    // of letting it be reported.
    auto found = names.find(color);
    if (found == names.end()) throw std::invalid_argument("Unknown jewel color: " + color);
    return found->second;
}

// The texture name (or clip prefix) of a piece of that type and colour.
std::string assetName(const std::string& type, const std::string& color) {
    // Only these types depend on the colour. The cage picture comes from the colour "pet", not
    // from the type: type "pet" with colour "red" gives "gema01".
    if (type == "normal" || type == "normalM" || type == "pet") return colourTexture(color);
    // From here on the colour is ignored, so a bomb with an unknown colour does not throw. The
    // names ending in an underscore are prefixes that match a run of clip frames.
    if (type == "bomb") return "bombFuse_";
    if (type == "lineBomb") return "dragonIdle_";
    if (type == "tBomb") return "TBomb";
    throw std::invalid_argument("Unknown jewel; type: " + type + ", color: " + color);
}

// Turns a null atlas into an error that names it, so that callers can use the result without a
// check.
std::shared_ptr<platform::TextureAtlas> atlasNamed(const std::string& name) {
    std::shared_ptr<platform::TextureAtlas> atlas = Assets::getAtlas(name);
    if (!atlas) throw std::runtime_error("The texture atlas " + name + " is not registered");
    return atlas;
}

} // namespace

// Asks for the running manager on each call and keeps nothing, so the result must not be held past
// the life of that PiecesManager, which owns this object.
PiecesAssetManager* PiecesAssetManager::current() {
    PiecesManager* manager = PiecesManager::current();
    return manager ? &manager->assets() : nullptr;
}

std::shared_ptr<platform::Image> PiecesAssetManager::getPieceAsset(const std::string& type, const std::string& color) {
    return getGameplayImage(Atlas::GAMEPLAY, assetName(type, color));
}

// The type is not checked to be a bomb: assetName picks the prefix, and a type without frames in
// the obstacles atlas fails in getGameplayMovie when the pool has nothing to offer.
std::shared_ptr<platform::MovieClip> PiecesAssetManager::getBombAsset(const std::string& type, const std::string& color) {
    return getGameplayMovie(Atlas::OBSTACLES, assetName(type, color), BOMB_FPS);
}

std::shared_ptr<platform::MovieClip> PiecesAssetManager::getLineBombAsset(const std::string& type,
                                                                          const std::string& color) {
    return getGameplayMovie(Atlas::OBSTACLES, assetName(type, color), BOMB_FPS);
}

// The type "tBomb" leads to the single texture "TBomb", which is why this one is a still and not a
// clip like the other bombs.
std::shared_ptr<platform::Image> PiecesAssetManager::getPavinaMatchAsset(const std::string& type,
                                                                         const std::string& color) {
    return getGameplayImage(Atlas::GAMEPLAY, assetName(type, color));
}

std::shared_ptr<platform::Image> PiecesAssetManager::getPotionEmptyAsset() {
    return getGameplayImage(Atlas::GAMEPLAY, "elixirBottleEmpty");
}
std::shared_ptr<platform::Image> PiecesAssetManager::getPotionFullAsset() {
    return getGameplayImage(Atlas::GAMEPLAY, "elixirBottleFull");
}
// The bottle's stills and this clip have different names and so separate pool entries; going from
// empty to filling to full takes three display objects.
std::shared_ptr<platform::MovieClip> PiecesAssetManager::getPotionAnimationAsset() {
    return getGameplayMovie(Atlas::OBSTACLES, "elixirBottleFilling_", 12);
}
std::shared_ptr<platform::Image> PiecesAssetManager::getChestClosed() { return getGameplayImage(Atlas::GAMEPLAY, "ChestTile_close"); }
std::shared_ptr<platform::Image> PiecesAssetManager::getChestOpened() { return getGameplayImage(Atlas::GAMEPLAY, "ChestTile_open"); }
std::shared_ptr<platform::Image> PiecesAssetManager::getChestHammerBooster() {
    return getGameplayImage(Atlas::GAMEPLAY, "VerrantHammerhead");
}
std::shared_ptr<platform::Image> PiecesAssetManager::getChestMovesBooster() {
    return getGameplayImage(Atlas::GAMEPLAY, "movesLeftPowerup");
}
std::shared_ptr<platform::Image> PiecesAssetManager::getChestPavinaBooster() {
    return getGameplayImage(Atlas::GAMEPLAY, "PavinaPowerup");
}
std::shared_ptr<platform::Image> PiecesAssetManager::getAncientPipeBroken() {
    return getGameplayImage(Atlas::GAMEPLAY, "ancientPipe_broken");
}
std::shared_ptr<platform::Image> PiecesAssetManager::getAncientPipeCenter() {
    return getGameplayImage(Atlas::GAMEPLAY, "ancientPipe_center");
}
std::shared_ptr<platform::Image> PiecesAssetManager::getAncientPipeElbow() {
    return getGameplayImage(Atlas::GAMEPLAY, "ancientPipe_elbow");
}
// The gears are images of their own; the pipe under them is the straight one.
std::shared_ptr<platform::Image> PiecesAssetManager::getAncientPipeGear() {
    // Same name as in getAncientPipeLine, so the two share a pool entry and an image handed back
    // by one use can serve the other.
    return getGameplayImage(Atlas::GAMEPLAY, "ancientPipe_line");
}
std::shared_ptr<platform::Image> PiecesAssetManager::getAncientPipeGearPieceBig() {
    return getGameplayImage(Atlas::GAMEPLAY, "ancientPipe_gear1");
}
std::shared_ptr<platform::Image> PiecesAssetManager::getAncientPipeGearPieceSmall() {
    return getGameplayImage(Atlas::GAMEPLAY, "ancientPipe_gear2");
}
std::shared_ptr<platform::Image> PiecesAssetManager::getAncientPipeLine() {
    return getGameplayImage(Atlas::GAMEPLAY, "ancientPipe_line");
}
std::shared_ptr<platform::Image> PiecesAssetManager::getGroundTile() { return getGameplayImage(Atlas::GAMEPLAY, "UpperTile_01"); }
std::shared_ptr<platform::Image> PiecesAssetManager::getGroundHoleTile() {
    return getGameplayImage(Atlas::GAMEPLAY, "backgroundTileHole");
}
std::shared_ptr<platform::Image> PiecesAssetManager::getFlowTile() { return getGameplayImage(Atlas::GAMEPLAY, "GreenEffect_01"); }

// The pool key is the name alone. On a hit the atlas is not consulted, so a name has to mean the
// same picture in whichever atlas it is asked for.
std::shared_ptr<platform::Image> PiecesAssetManager::getGameplayImage(const std::string& atlas, const std::string& name) {
    auto pooled = m_pool.find(name);
    if (pooled != m_pool.end() && !pooled->second.empty()) {
        // Only the last entry is tried. If it is not an image it stays in the pool and a new image
        // is built.
        auto object = std::dynamic_pointer_cast<platform::Image>(pooled->second.back());
        if (object) {
            pooled->second.pop_back();
            // Nothing is reset here: position, alpha, scale and the like are as the last user left
            // them, so the caller must set what it relies on.
            return object;
        }
    }
    std::shared_ptr<platform::Texture> texture = atlasNamed(atlas)->getTexture(name);
    if (!texture) throw std::runtime_error("The texture atlas " + atlas + " has no texture " + name);
    auto image = std::make_shared<platform::Image>(std::move(texture));
    image->setSmoothing(false);
    // recycleGameplayAsset files by this name. An object renamed while in use would go back under
    // a key that these lookups do not search.
    image->setName(name);
    return image;
}

// The fps value counts only for a newly built clip; a pooled one keeps its rate, its current frame
// and its loop setting, so callers who need a fresh start must rewind it themselves.
std::shared_ptr<platform::MovieClip> PiecesAssetManager::getGameplayMovie(const std::string& atlas,
                                                                          const std::string& prefix, double fps) {
    auto pooled = m_pool.find(prefix);
    if (pooled != m_pool.end() && !pooled->second.empty()) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(pooled->second.back());
        if (clip) {
            pooled->second.pop_back();
            return clip;
        }
    }
    std::vector<std::shared_ptr<platform::Texture>> frames = atlasNamed(atlas)->getTextures(prefix);
    // An unmatched prefix yields an empty list, which is reported here by name before a clip is
    // built from no frames.
    if (frames.empty()) throw std::runtime_error("The texture atlas " + atlas + " has no textures " + prefix);
    auto clip = std::make_shared<platform::MovieClip>(std::move(frames), fps);
    clip->setLoop(false);
    clip->setName(prefix);
    return clip;
}

// Takes over the caller's reference. Hand an object back once per use, after taking it off the
// display: it is neither detached nor compared with entries already pooled, and a double entry
// would be given to two users.
void PiecesAssetManager::recycleGameplayAsset(std::shared_ptr<platform::DisplayObject> object) {
    if (!object) return;
    // std::move is only a cast, so name() still reads a valid object; the pointer is emptied
    // later, inside push_back.
    m_pool[object->name()].push_back(std::move(object));
}

// Searches with find so that asking about an unknown name does not create an empty pool entry.
size_t PiecesAssetManager::pooled(const std::string& name) const {
    auto found = m_pool.find(name);
    return found == m_pool.end() ? 0 : found->second.size();
}

} // namespace zarrow
