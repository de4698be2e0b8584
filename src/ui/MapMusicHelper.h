#pragma once

#include <string>

namespace zarrow::platform {
class LoaderQueue;
}

namespace zarrow {

// The map music of a book whose own music may not have been downloaded yet.
class MapMusicHelper {
public:
    static MapMusicHelper& i();
    // Appends the book's music as "MapMusic" when the content cache holds it, else the default map music.
    void queueMapMusic(const std::string& path, platform::LoaderQueue& queue);
};

} // namespace zarrow
