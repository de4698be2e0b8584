#pragma once

#include "platform/display/Bitmap.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace zarrow::platform {

// Pictures decoded side by side on worker threads: a screen that needs many at once waits for the slowest rather
// than for the sum.
class ParallelDecode {
public:
    // One picture: its bytes (the caller keeps them until decodeAll returns) and the name its faults give.
    struct Job {
        const std::vector<uint8_t>* bytes;
        std::string source;
    };
    // A job's picture, or the fault that stopped it (then the picture is empty).
    struct Result {
        Bitmap picture;
        std::exception_ptr fault;
    };
    using Decoder = std::function<Bitmap(const std::vector<uint8_t>& bytes, const std::string& source)>;

    // Decodes every job with `decoder` on up to `threads` threads, the caller's among them (0: one for each core,
    // at most MAX_THREADS). The results come back in the jobs' order; one job's fault leaves the others whole.
    static std::vector<Result> decodeAll(const std::vector<Job>& jobs, const Decoder& decoder, unsigned threads = 0);

    static constexpr unsigned MAX_THREADS = 8;
};

} // namespace zarrow::platform
