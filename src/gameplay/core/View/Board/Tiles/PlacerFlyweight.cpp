/*
 * Maps each placer type to the object that draws it, with the atlas textures and board layer it
 * needs. The map itself is the built flag: getPlacer fills it when it finds it empty, and dispose
 * empties it, so a later request builds again from the layers current at that time. The registry
 * is reached through the board's tile manager and has no static instance of its own.
 */
#include "gameplay/core/View/Board/Tiles/PlacerFlyweight.h"

#include "foundation/Assets.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Tiles/AggregatedTilePlacer.h"
#include "gameplay/core/View/Board/Tiles/AnimatedTilePlacer.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/BubbleTilePlacer.h"
#include "gameplay/core/View/Board/Tiles/DescriptedTilePlacer.h"
#include "gameplay/core/View/Board/Tiles/Descriptors.h"
#include "gameplay/core/View/Board/Tiles/ParticlesTilePlacer.h"
#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/SimpleTilePlacer.h"
#include "platform/display/TextureAtlas.h"

#include <stdexcept>

namespace zarrow {

namespace {

// Turns an unregistered atlas into an error that names it, so build can dereference the result
// without a check.
std::shared_ptr<platform::TextureAtlas> atlas(const std::string& name) {
    std::shared_ptr<platform::TextureAtlas> a = Assets::getAtlas(name);
    if (!a) throw std::runtime_error("The texture atlas " + name + " is not registered");
    return a;
}

} // namespace

PlacerFlyweight::PlacerFlyweight() = default;
// Defined here because the header only forward-declares TilePlacer, and destroying the map's
// unique_ptrs needs the complete type.
PlacerFlyweight::~PlacerFlyweight() = default;

PlacerFlyweight* PlacerFlyweight::current() {
    BoardTilesManager* tiles = BoardTilesManager::current();
    return tiles ? &tiles->placerFlyWeight() : nullptr;
}

// The reference points into the registry and is valid only until dispose. The first request builds
// every placer, so a missing layer set or atlas shows up here, whichever type was asked for.
TilePlacer& PlacerFlyweight::getPlacer(const std::string& type) {
    if (m_placers.empty()) build();
    auto found = m_placers.find(type);
    if (found == m_placers.end()) throw std::invalid_argument("Unexpected TilePlacer type: " + type);
    return *found->second;
}

void PlacerFlyweight::build() {
    Layers* layers = Layers::current();
    if (!layers) throw std::logic_error("Tile placers need the level's layers");
    // Both atlases are fetched before the first entry is stored, so a missing one leaves the map
    // empty and the next request tries again.
    std::shared_ptr<platform::TextureAtlas> gameplay = atlas(Atlas::GAMEPLAY);
    std::shared_ptr<platform::TextureAtlas> obstacles = atlas(Atlas::OBSTACLES);
    // Placers receive the layer as a raw pointer, so the layers must outlive the registry's
    // entries. The texture is looked up in the constructor, which makes a wrong name fail during
    // build rather than when a cell is drawn.
    auto simple = [](platform::Container& layer, const platform::TextureAtlas& a, const char* texture) {
        return std::make_unique<SimpleTilePlacer>(&layer, a, texture);
    };
    m_placers[PlacerType::BACKGROUND] = std::make_unique<DescriptedTilePlacer>(
        &layers->rockTiles(), *gameplay, Descriptors::getDescriptor("background"), std::vector<std::string>{},
        std::vector<std::string>{"background"});
    m_placers[PlacerType::EMPTY] = std::make_unique<DescriptedTilePlacer>(
        &layers->emptyTiles(), *gameplay, Descriptors::getDescriptor("empty"),
        std::vector<std::string>{"ground", "bubble", "cage", "pavinaWandStar", "quorGraniteBlock", "quorMetalBlock",
                                 "cagedBubble", "graniteCagedBubble"},
        std::vector<std::string>{});
    m_placers[PlacerType::ROCK] = simple(layers->rockTiles(), *gameplay, "GroundTile");
    m_placers[PlacerType::GROUND] = simple(layers->groundTiles(), *gameplay, "UpperTile_01");
    m_placers[PlacerType::MAGIC] =
        std::make_unique<AnimatedTilePlacer>(&layers->groundTiles(), gameplay->getTextures("GreenEffect_"), 12, true);
    // A bubble is drawn in two parts on two layers: its body on obstaclesUnder and its sparkles on
    // obstacles.
    std::vector<std::unique_ptr<TilePlacer>> bubble;
    std::vector<std::shared_ptr<platform::Texture>> bubbles = gameplay->getTextures("bubble_");
    // Only the first bubble frame is kept. The empty check matters because resize(1) on an empty
    // list would add a null texture.
    if (!bubbles.empty()) bubbles.resize(1);
    bubble.push_back(std::make_unique<BubbleTilePlacer>(&layers->obstaclesUnder(), std::move(bubbles)));
    bubble.push_back(
        std::make_unique<ParticlesTilePlacer>(&layers->obstacles(), gameplay->getTextures("upperBubble_"), 12, 2));
    m_placers[PlacerType::BUBBLE] = std::make_unique<AggregatedTilePlacer>(std::move(bubble));
    // Forward and backward mean right and left here; the registry key and the picture's name have
    // to agree on the direction.
    m_placers[PlacerType::BROOM_FORWARD] = simple(layers->obstacles(), *obstacles, "CorvessasBroomRight");
    m_placers[PlacerType::BROOM_DOWN] = simple(layers->obstacles(), *obstacles, "CorvessasBroomDown");
    m_placers[PlacerType::BROOM_BACKWARD] = simple(layers->obstacles(), *obstacles, "CorvessasBroomLeft");
    m_placers[PlacerType::BROOM_UP] = simple(layers->obstacles(), *obstacles, "CorvessasBroomUp");
    m_placers[PlacerType::CAGE] = simple(layers->obstacles(), *obstacles, "cage");
    m_placers[PlacerType::PAVINA_WAND_STAR] = simple(layers->obstacles(), *obstacles, "pavinaStar");
    m_placers[PlacerType::QUOR_METAL_BLOCK] = simple(layers->obstacles(), *obstacles, "metalBlock");
    m_placers[PlacerType::QUOR_GRANITE_BLOCK] = simple(layers->obstacles(), *obstacles, "graniteBlock");
}

// Does nothing before the first getPlacer call, since updating never builds the registry.
void PlacerFlyweight::update() {
    for (auto& [type, placer] : m_placers) placer->update();
}

void PlacerFlyweight::dispose() { m_placers.clear(); }

} // namespace zarrow
