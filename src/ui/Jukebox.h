#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class LoaderQueue;
class Sound;
} // namespace zarrow::platform

namespace zarrow {

class BinaryLevelData;

// The catalogue of the game's sounds: which musics each display mode loads, and the registration of musics and
// effects with the sound manager under the ids the game plays. Effects are built into the application (this is a
// mobile build); musics are loaded from the content folder.
class Jukebox {
public:
    static inline const std::string INTERMISSION_MUSIC = "IntermissionMusic";
    static inline const std::string MAP_MUSIC = "MapMusic";
    static inline const std::string NORMAL_MUSIC = "NormalMusic";
    static inline const std::string TENSE_MUSIC = "TenseMusic";
    static inline const std::string DEFAULT_LEVEL_MUSIC = "ingame01";

    Jukebox() = default;
    // The catalogue the central object made, or null before it did.
    static Jukebox* i();

    // The map and books modes' musics.
    void queueMapSounds(platform::LoaderQueue& queue);
    void registerMapSounds();
    void unloadMapSounds();
    // The level's normal and tense musics ("ingame01" when the level names none).
    void queueLevelSounds(platform::LoaderQueue& queue, const BinaryLevelData& level);
    void registerLevelSounds();
    void unloadLevelSounds();

    // The effects of each mode, in registration order, as (sound name, id) pairs.
    static const std::vector<std::pair<std::string, std::string>>& mapEffects();
    static const std::vector<std::pair<std::string, std::string>>& levelEffects();

    const std::string& normalMusic() const { return m_normalMusic; }
    const std::string& tenseMusic() const { return m_tenseMusic; }

private:
    static void registerEffect(const std::string& name, const std::string& id);
    // The music loaded as `item` (the id itself when empty), under the id.
    static void registerMusic(const std::string& id, const std::string& item = {});
    static void unload(const std::vector<std::string>& items);

    std::string m_normalMusic;
    std::string m_tenseMusic;
};

} // namespace zarrow
