#include "gameplay/core/Controller/IHost.h"
#include "gameplay/core/Model/Board.h"
