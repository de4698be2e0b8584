// The central object is reached from every layer; a screen reaches down into the logic.
#include "Zarrow.h"
