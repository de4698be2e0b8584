#include "gameplay/core/Controller/View/IGameView.h"

#include "gameplay/core/Model/GameResolver.h"

namespace zarrow {

IGameView* IGameView::current() { return dynamic_cast<IGameView*>(GameResolver::view()); }

} // namespace zarrow
