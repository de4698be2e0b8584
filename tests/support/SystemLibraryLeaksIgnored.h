#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace zarrow::test {

// The system's display libraries (D-Bus, the GL driver) keep allocations for the life of the process; the leak
// check pauses while a window lives so that only our own leaks count. Without the sanitizers it does nothing.
struct SystemLibraryLeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
    SystemLibraryLeaksIgnored() { __lsan_disable(); }
    ~SystemLibraryLeaksIgnored() { __lsan_enable(); }
#else
    SystemLibraryLeaksIgnored() {}
    ~SystemLibraryLeaksIgnored() {}
#endif
    SystemLibraryLeaksIgnored(const SystemLibraryLeaksIgnored&) = delete;
    SystemLibraryLeaksIgnored& operator=(const SystemLibraryLeaksIgnored&) = delete;
};

} // namespace zarrow::test
