// A target for the replay's own test: an input that starts with "trap" is a finding.
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= 4 && std::memcmp(data, "trap", 4) == 0) __builtin_trap();
    return 0;
}
