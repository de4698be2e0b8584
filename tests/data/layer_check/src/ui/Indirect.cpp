#include "platform/object/Wrapper.h"
#include "platform/object/Json.h"
#include <unistd.h>
