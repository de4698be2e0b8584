#include "gameplay/core/Controller/View/GameView.h"

#include "gameplay/core/Model/GameResolver.h"

namespace zarrow {

GameView* GameView::current() { return dynamic_cast<GameView*>(GameResolver::view()); }

} // namespace zarrow
