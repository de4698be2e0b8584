#include "ui/Jukebox.h"

#include "Zarrow.h"

namespace zarrow {

Jukebox* Jukebox::i() { return Zarrow::i().jukebox(); }

} // namespace zarrow
