#pragma once

#include <vector>
#include <pugixml.hpp>
