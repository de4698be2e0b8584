#pragma once

#include "platform/display/Container.h"

namespace zarrow {

// The display engine's root: a plain container.
class ZarrowVisualHolder : public platform::Container {};

} // namespace zarrow
