#include "platform/object/Wrapper.h"
#include "platform/object/Json.h"
#include "logic/Reach.h"
#include <unistd.h>
