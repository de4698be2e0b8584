#pragma once

#include "ui/StoryScreen.h"

namespace zarrow {

// The level's picture puzzle after a won level of a puzzle book; like the story screen, it leads on to the map.
class PuzzleScreen : public StoryScreen {
public:
    using StoryScreen::StoryScreen;
};

} // namespace zarrow
