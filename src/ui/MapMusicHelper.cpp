/*
 * Picks the track the map will play, the book's own when the cache has it and the default
 * otherwise, and queues it under one id that is the same for both.
 */
#include "ui/MapMusicHelper.h"

#include "Constants.h"
#include "DynamicCache/CacheWriter.h"
#include "platform/device/LoaderQueue.h"
#include "ui/Jukebox.h"

namespace zarrow {

MapMusicHelper& MapMusicHelper::i() {
    static MapMusicHelper helper;
    return helper;
}

void MapMusicHelper::queueMapMusic(const std::string& path, platform::LoaderQueue& queue) {
    CacheWriter* cache = CacheWriter::i();
    const std::string chosen =
        cache && cache->isFilePresent(path) ? path : "content/v" + Constants::VERSION + "/audio/music_map.mp3";
    queue.append(platform::LoaderKind::Sound, chosen, Jukebox::MAP_MUSIC);
}

} // namespace zarrow
