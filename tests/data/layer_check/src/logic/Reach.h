#pragma once
// Reaches up into the screens.
#include "ui/Direct.h"
