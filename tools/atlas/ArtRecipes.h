#pragma once

#include "platform/display/Bitmap.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zarrow::content {

// One picture of an atlas on a canvas of its own size (before the atlas's scale): an SVG document, or, for art
// that is a function of position (tileable textures, distance-shaded borders), a painter called with the size in
// pixels to fill.
struct ArtPiece {
    ArtPiece() = default;
    ArtPiece(std::string name_, std::string svg_, int32_t width_, int32_t height_)
        : name(std::move(name_)), svg(std::move(svg_)), width(width_), height(height_) {}

    std::string name;
    std::string svg;
    int32_t width = 0;
    int32_t height = 0;
    bool trim = true;
    bool extrude = false;
    std::function<platform::Bitmap(int32_t width, int32_t height)> raster;
};

// The key=value words of one manifest line.
class RecipeArgs {
public:
    RecipeArgs(std::string recipe, std::map<std::string, std::string> values, std::string where);

    const std::string& recipe() const { return m_recipe; }
    const std::string& where() const { return m_where; }
    bool has(const std::string& key) const { return m_values.count(key) != 0; }
    std::string text(const std::string& key) const;
    std::string text(const std::string& key, const std::string& fallback) const;
    int32_t integer(const std::string& key, int32_t fallback) const;
    double number(const std::string& key, double fallback) const;

    // Frame names: prefix + the frame number (from `first`, 1 by default) in `digits` digits (4 by default).
    std::string frameName(int32_t frame) const;
    int32_t frames(int32_t fallback) const { return integer("frames", fallback); }

    // Throws std::runtime_error with the manifest position.
    [[noreturn]] void fail(const std::string& message) const;

private:
    std::string m_recipe;
    std::map<std::string, std::string> m_values;
    std::string m_where;
};

using Recipe = std::function<std::vector<ArtPiece>(const RecipeArgs&)>;

// The built-in generators of the game's art, by the recipe names that the atlas manifests use.
class ArtRecipes {
public:
    static const std::map<std::string, Recipe>& all();
    static std::vector<ArtPiece> make(const RecipeArgs& args);
};

// Each art family registers its recipes.
void addPieceArt(std::map<std::string, Recipe>& recipes);
void addTileArt(std::map<std::string, Recipe>& recipes);
void addFlowArt(std::map<std::string, Recipe>& recipes);
void addObstacleArt(std::map<std::string, Recipe>& recipes);
void addEffectArt(std::map<std::string, Recipe>& recipes);
void addObjectArt(std::map<std::string, Recipe>& recipes);
void addBoosterArt(std::map<std::string, Recipe>& recipes);

} // namespace zarrow::content
