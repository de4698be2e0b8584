#pragma once

#include "progress/PregameVO.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow::platform {
class Image;
}

namespace zarrow {

class DualScreenHelper;

// The goal of the level's mode on the pregame: the prize pictures of a magic level ("winIcons"), or the mode's
// picture ("extraModes") with its count ("extraModesAmount").
class PregameModeWidget {
public:
    static inline const std::string PRIZE_ATLAS = "magicObjects";

    PregameModeWidget(DualScreenHelper& helper, PregameVO pregame, int32_t level, bool absolute);
    ~PregameModeWidget();
    // Applies the mode again (after a turn of the screen).
    void refresh();
    void dispose();

    // The prize's texture name: the prize path after its first "[HRES]", with "Story" appended.
    static std::string prizeTextureName(const std::string& prizeAsset);

private:
    DualScreenHelper* m_helper;
    PregameVO m_pregame;
    int32_t m_level;
    bool m_absolute;
    std::vector<std::shared_ptr<platform::Image>> m_images;
};

} // namespace zarrow
