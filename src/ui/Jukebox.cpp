/*
 * Decides which sounds the map and the levels use and registers them with the sound manager.
 * Musics go through a loader queue: a queue method appends the files, and the matching register
 * method, run once they are loaded, looks them up by item name. Effects come from wav files
 * decoded on first use and kept in a cache shared by both modes, which each registration trims to
 * the effects of its own mode. For a level, queueLevelSounds must run before registerLevelSounds,
 * which relies on the two music names it stored.
 */
#include "ui/Jukebox.h"

#include "Constants.h"
#include "DynamicCache/PathResolver.h"
#include "Zarrow.h"
#include "foundation/SfxMgr.h"
#include "gameplay/core/util/BinaryLevelData.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/sound/Sound.h"
#include "ui/MapMusicHelper.h"

#include <exception>
#include <iostream>
#include <unordered_map>
#include <unordered_set>

namespace zarrow {

namespace {

const std::string V = "content/v" + Constants::VERSION;

// Built-in effects decoded once per run.
std::unordered_map<std::string, std::shared_ptr<platform::Sound>>& builtIns() {
    static std::unordered_map<std::string, std::shared_ptr<platform::Sound>> sounds;
    return sounds;
}
const bool registered = platform::ResetRegistry::add("Built-in sounds", [] { builtIns().clear(); });

// The built-in sound of that name, or null when the application has none.
std::shared_ptr<platform::Sound> builtIn(const std::string& name) {
    // The cache is keyed by soundId and not by the name asked for, so names that share a soundId
    // share one decoded sound.
    const Constants::EmbeddedSound* embedded = Constants::getEmbeddedClass(name);
    if (!embedded) return nullptr;
    auto& cache = builtIns();
    auto found = cache.find(embedded->soundId);
    if (found != cache.end()) return found->second;
    std::shared_ptr<platform::Sound> sound;
    try {
        sound = platform::Sound::fromFile(PathResolver::i().getPath(V + "/embedded/sounds/" + embedded->soundId + ".wav"));
    } catch (const std::exception& e) {
        std::cerr << "zarrow: built-in sound " << name << ": " << e.what() << "\n";
    }
    // A failed decode is stored too, as null: the error is reported once, and later calls return
    // null without reading the file again until the entry is dropped.
    cache[embedded->soundId] = sound;
    return sound;
}

// Forgets the built-in sounds that none of the effects needs: a mode keeps its own effects, not the other's.
void keepBuiltIns(const std::vector<std::pair<std::string, std::string>>& effects) {
    std::unordered_set<std::string> kept;
    for (const auto& [name, id] : effects)
        if (const Constants::EmbeddedSound* embedded = Constants::getEmbeddedClass(name)) kept.insert(embedded->soundId);
    std::erase_if(builtIns(), [&](const auto& entry) { return !kept.count(entry.first); });
}

void appendMusic(platform::LoaderQueue& queue, const std::string& path, const std::string& name) {
    queue.append(platform::LoaderKind::Sound, path, name);
}

} // namespace

Jukebox* Jukebox::i() { return Zarrow::i().jukebox(); }

const std::vector<std::pair<std::string, std::string>>& Jukebox::mapEffects() {
    // The first string finds the built-in sound, the second is the id it is registered under. They
    // differ for UiMenuClick, which is registered as "btn_click".
    static const std::vector<std::pair<std::string, std::string>> effects{
        {"MinigameLever", "MinigameLever"}, {"MinigameLose", "MinigameLose"},   {"MinigameWin", "MinigameWin"},
        {"LevelClick", "LevelClick"},       {"LevelRollover", "LevelRollover"}, {"MapRollover", "MapRollover"},
        {"UiMenuClick", "btn_click"},       {"UiMenuRollover", "UiMenuRollover"}, {"UiZoomIn", "UiZoomIn"},
        {"UiZoomOut", "UiZoomOut"},
    };
    return effects;
}

const std::vector<std::pair<std::string, std::string>>& Jukebox::levelEffects() {
    static const std::vector<std::pair<std::string, std::string>> effects = [] {
        std::vector<std::pair<std::string, std::string>> list;
        for (const char* name :
             {"AnimalClock", "AnimalFly", "CorvessaBroom", "GemClick", "GemCollapse", "GemSwap", "PavinaWandMatch",
              "LevelComplete", "MasteryAchieved", "MatchBooster4", "MatchBooster4Gear", "MatchBooster5",
              "MatchBooster5Shot", "MatchBoosterFire", "MatchBoosterT"})
            list.emplace_back(name, name);
        for (int k = 1; k <= 10; ++k) {
            // Pads to two digits: 1 gives "Match01", 10 gives "Match10".
            const std::string name = k < 10 ? "Match0" + std::to_string(k) : "Match10";
            list.emplace_back(name, name);
        }
        for (const char* name : {"ObjectFree", "ObstacleBubble", "ObstacleCage", "ObstacleGranite", "ObstacleMetal",
                                 "ObstacleWand", "BonusScore", "BonusMovesScore", "UiBoosters", "UiBuyBoosters",
                                 "UiCityname"})
            list.emplace_back(name, name);
        list.emplace_back("UiMenuClick", "btn_click");
        for (const char* name : {"UiMenuRollover", "UiScore", "UiTopbar", "BookCharacter", "BookFly", "BookPage",
                                 "BoosterHammer", "BoosterMovement", "BoosterRay"})
            list.emplace_back(name, name);
        return list;
    }();
    return effects;
}

void Jukebox::queueMapSounds(platform::LoaderQueue& queue) {
    appendMusic(queue, V + "/audio/music_intermission.mp3", INTERMISSION_MUSIC);
    // This book hands its map music to MapMusicHelper; the other books load the common one as
    // MAP_MUSIC.
    if (Zarrow::i().book() == Zarrow::BOOK_PAVINA)
        MapMusicHelper::i().queueMapMusic(V + "/audio/music_map_pavina.mp3", queue);
    else
        appendMusic(queue, V + "/audio/music_map.mp3", MAP_MUSIC);
    // The effect libraries are loaded only where effects are not built in.
}

void Jukebox::registerMapSounds() {
    // Trimming before registering frees the other mode's effects before new ones are decoded.
    keepBuiltIns(mapEffects());
    for (const auto& [name, id] : mapEffects()) registerEffect(name, id);
    registerMusic(INTERMISSION_MUSIC);
    registerMusic(MAP_MUSIC);
}

void Jukebox::unloadMapSounds() { unload({MAP_MUSIC, INTERMISSION_MUSIC}); }

void Jukebox::queueLevelSounds(platform::LoaderQueue& queue, const BinaryLevelData& level) {
    // Both names are stored, not just used here, because registerLevelSounds compares them again.
    // A level that names neither gets "ingame01" twice, so music_ingame01.mp3 is queued once, as
    // NORMAL_MUSIC.
    m_normalMusic = level.normalMusic().empty() ? DEFAULT_LEVEL_MUSIC : level.normalMusic();
    m_tenseMusic = level.tenseMusic().empty() ? DEFAULT_LEVEL_MUSIC : level.tenseMusic();
    appendMusic(queue, V + "/audio/music_" + m_normalMusic + ".mp3", NORMAL_MUSIC);
    // Most levels play one music for both; its file's bytes are then held once.
    if (m_tenseMusic != m_normalMusic) appendMusic(queue, V + "/audio/music_" + m_tenseMusic + ".mp3", TENSE_MUSIC);
}

void Jukebox::registerLevelSounds() {
    keepBuiltIns(levelEffects());
    for (const auto& [name, id] : levelEffects()) registerEffect(name, id);
    registerMusic(NORMAL_MUSIC);
    // With equal names no TENSE_MUSIC item was queued, so the tense id is registered on the
    // content loaded as NORMAL_MUSIC.
    registerMusic(TENSE_MUSIC, m_tenseMusic == m_normalMusic ? NORMAL_MUSIC : TENSE_MUSIC);
}

void Jukebox::unloadLevelSounds() { unload({NORMAL_MUSIC, TENSE_MUSIC}); }

void Jukebox::registerEffect(const std::string& name, const std::string& id) {
    SfxMgr* sfx = SfxMgr::i();
    if (!sfx) return;
    std::shared_ptr<platform::Sound> sound = builtIn(name);
    // An effect without a usable built-in sound is skipped, and the rest of the list is still
    // registered.
    if (!sound) return;
    sfx->addSound(SfxMgr::makeSoundObject(id, sound, true, 1));
}

void Jukebox::registerMusic(const std::string& id, const std::string& item) {
    SfxMgr* sfx = SfxMgr::i();
    // The id is what the sound is registered under, the item is where its content is found;
    // without an item the two are the same. A music that was not loaded, or whose content holds no
    // sound, is left unregistered.
    const platform::LoaderItem* loaded = platform::LoaderQueue::findLoaded(item.empty() ? id : item);
    if (!sfx || !loaded || !loaded->content() || !loaded->content()->sound) return;
    sfx->addSound(SfxMgr::makeSoundObject(id, loaded->content()->sound, true, 1));
}

void Jukebox::unload(const std::vector<std::string>& items) {
    // Clears the sound manager's sounds, effects included, before the music items are disposed.
    // The decoded effects stay in the built-in cache, so registering them again needs no decoding.
    if (SfxMgr* sfx = SfxMgr::i()) sfx->clearSounds();
    for (const std::string& item : items) platform::LoaderQueue::disposeItem(item, true);
}

} // namespace zarrow
