#pragma once

#include <string>
#include <SDL.h>
