/*
 * Reads the arguments of an art recipe, looks the recipe up by name and returns the pieces it
 * makes. ArtRecipes::make is the way in: it finds the function in the table from all(), runs it
 * and then applies the trim and extrude arguments to the result. Recipes fetch their values
 * through RecipeArgs, whose errors all go through fail() and so carry the place and the recipe
 * name.
 */
#include "ArtRecipes.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zarrow::content {

RecipeArgs::RecipeArgs(std::string recipe, std::map<std::string, std::string> values, std::string where)
    : m_recipe(std::move(recipe)), m_values(std::move(values)), m_where(std::move(where)) {}

std::string RecipeArgs::text(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        fail("missing " + key + "=");
    }
    return it->second;
}

std::string RecipeArgs::text(const std::string& key, const std::string& fallback) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? fallback : it->second;
}

// A missing key gives the fallback, but a present value that is malformed is an error. The whole
// text must be used: "12px" parses as 12 with 2 of 4 characters used and is refused. Values too
// large for an int end up at the same error.
int32_t RecipeArgs::integer(const std::string& key, int32_t fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        return fallback;
    }
    try {
        size_t used = 0;
        const int v = std::stoi(it->second, &used);
        if (used == it->second.size()) {
            return v;
        }
    } catch (const std::exception&) {
    }
    // This call stands outside the try block on purpose of the control flow: the exception it
    // throws would otherwise be swallowed by the handler above.
    fail(key + " is not a whole number: " + it->second);
}

double RecipeArgs::number(const std::string& key, double fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        return fallback;
    }
    try {
        size_t used = 0;
        const double v = std::stod(it->second, &used);
        if (used == it->second.size()) {
            return v;
        }
    } catch (const std::exception&) {
    }
    fail(key + " is not a number: " + it->second);
}

// Frames are passed in from 0 and numbered from "first". With the defaults and the prefix "boom_",
// frame 0 becomes boom_0001 and frame 11 becomes boom_0012. The prefix is required.
std::string RecipeArgs::frameName(int32_t frame) const {
    const int32_t digits = integer("digits", 4);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", static_cast<int>(digits), static_cast<int>(frame + integer("first", 1)));
    return text("prefix") + buf;
}

void RecipeArgs::fail(const std::string& message) const {
    throw std::runtime_error(m_where + ": " + m_recipe + ": " + message);
}

const std::map<std::string, Recipe>& ArtRecipes::all() {
    // The table is built once, on the first call, and then shared, so references to it stay valid.
    static const std::map<std::string, Recipe> recipes = [] {
        std::map<std::string, Recipe> r;
        addPieceArt(r);
        addTileArt(r);
        addFlowArt(r);
        addObstacleArt(r);
        addEffectArt(r);
        addObjectArt(r);
        addBoosterArt(r);
        // A hand-drawn SVG file, relative to the manifest: svg name=N file=F width=W height=H
        r["svg"] = [](const RecipeArgs& a) {
            std::ifstream in(a.text("dir") + "/" + a.text("file"), std::ios::binary);
            if (!in) {
                a.fail("cannot read " + a.text("file"));
            }
            ArtPiece p;
            p.name = a.text("name");
            p.svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            p.width = a.integer("width", 88);
            p.height = a.integer("height", 88);
            return std::vector<ArtPiece>{p};
        };
        return r;
    }();
    return recipes;
}

std::vector<ArtPiece> ArtRecipes::make(const RecipeArgs& args) {
    const auto& recipes = all();
    auto it = recipes.find(args.recipe());
    if (it == recipes.end()) {
        // fail() throws, so the end iterator is not used below.
        args.fail("no such recipe");
    }
    std::vector<ArtPiece> pieces = it->second(args);
    for (ArtPiece& p : pieces) {
        // An argument overrides the recipe's own choice for every piece it made. Only the exact
        // word "yes" switches the option on, any other value switches it off, and without the
        // argument the piece keeps what the recipe set.
        if (args.has("trim")) {
            p.trim = args.text("trim") == "yes";
        }
        if (args.has("extrude")) {
            p.extrude = args.text("extrude") == "yes";
        }
    }
    return pieces;
}

} // namespace zarrow::content
