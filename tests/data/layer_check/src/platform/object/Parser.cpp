#include "platform/object/Parser.h"
