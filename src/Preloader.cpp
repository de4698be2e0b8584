/*
 * Provides one shared Preloader, built when i() is first called.
 */
#include "Preloader.h"

namespace zarrow {

Preloader& Preloader::i() {
    static Preloader instance;
    return instance;
}

} // namespace zarrow
