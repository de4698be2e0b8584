#pragma once

#include "platform/object/Parser.h"
