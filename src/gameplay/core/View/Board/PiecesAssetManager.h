#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zarrow::platform {
class DisplayObject;
class Image;
class MovieClip;
} // namespace zarrow::platform

namespace zarrow {

// Names the textures and clips of pieces, bombs and mode objects, and keeps a pool of display objects by name so
// that the images of removed pieces and spent effect clips are reused.
class PiecesAssetManager {
public:
    // The running level's supply, or null.
    static PiecesAssetManager* current();

    // A still image for a piece of that type and colour; throws std::invalid_argument for an unknown one.
    std::shared_ptr<platform::Image> getPieceAsset(const std::string& type, const std::string& color);
    // The area bomb's and the line bomb's clips (obstacles atlas, 12 frames per second).
    std::shared_ptr<platform::MovieClip> getBombAsset(const std::string& type, const std::string& color);
    std::shared_ptr<platform::MovieClip> getLineBombAsset(const std::string& type, const std::string& color);
    // The colour bomb's still image.
    std::shared_ptr<platform::Image> getPavinaMatchAsset(const std::string& type, const std::string& color);

    // Mode objects.
    std::shared_ptr<platform::Image> getPotionEmptyAsset();
    std::shared_ptr<platform::Image> getPotionFullAsset();
    std::shared_ptr<platform::MovieClip> getPotionAnimationAsset();
    std::shared_ptr<platform::Image> getChestClosed();
    std::shared_ptr<platform::Image> getChestOpened();
    std::shared_ptr<platform::Image> getChestHammerBooster();
    std::shared_ptr<platform::Image> getChestMovesBooster();
    std::shared_ptr<platform::Image> getChestPavinaBooster();
    std::shared_ptr<platform::Image> getAncientPipeBroken();
    std::shared_ptr<platform::Image> getAncientPipeCenter();
    std::shared_ptr<platform::Image> getAncientPipeElbow();
    std::shared_ptr<platform::Image> getAncientPipeGear();
    std::shared_ptr<platform::Image> getAncientPipeGearPieceBig();
    std::shared_ptr<platform::Image> getAncientPipeGearPieceSmall();
    std::shared_ptr<platform::Image> getAncientPipeLine();
    std::shared_ptr<platform::Image> getGroundTile();
    std::shared_ptr<platform::Image> getGroundHoleTile();
    std::shared_ptr<platform::Image> getFlowTile();

    // From the pool when it holds one of that name (as it was handed back), else new: an image without texture
    // smoothing; a clip of every texture with the prefix, in name order, not looping.
    std::shared_ptr<platform::Image> getGameplayImage(const std::string& atlas, const std::string& name);
    std::shared_ptr<platform::MovieClip> getGameplayMovie(const std::string& atlas, const std::string& prefix,
                                                          double fps);
    void recycleGameplayAsset(std::shared_ptr<platform::DisplayObject> object);

    size_t pooled(const std::string& name) const;

private:
    std::unordered_map<std::string, std::vector<std::shared_ptr<platform::DisplayObject>>> m_pool;
};

} // namespace zarrow
