#pragma once

#include <filesystem>
#include <string>

namespace zarrow {

// The level view's content from a built content folder ("<build>/contentAndroid/v1.65"), for playing and drawing
// levels outside the game's loader: the two gameplay atlases and the view configuration.
class ShippedArt {
public:
    static std::filesystem::path atlasDirectory(const std::filesystem::path& contentDir);
    // Registers "gameplayAtlas" and "obstaclesAtlas" (both obstacle pages, as the Android build loads them). Without
    // real art every region keeps its name, size and trim frame over one blank page: fast, for play without pictures.
    static void registerGameplayAtlases(const std::filesystem::path& contentDir, bool realArt);
    static void disposeGameplayAtlases();
    // Applies the folder's viewConfig.xml to the view timings.
    static void applyViewConfig(const std::filesystem::path& contentDir);
    static std::string readFile(const std::filesystem::path& path);
};

} // namespace zarrow
