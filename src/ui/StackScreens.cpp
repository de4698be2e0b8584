#include "ui/StackScreens.h"

namespace zarrow {

StackScreens& StackScreens::i() {
    static StackScreens instance;
    return instance;
}

} // namespace zarrow
