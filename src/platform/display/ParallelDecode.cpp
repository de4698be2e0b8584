#include "platform/display/ParallelDecode.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace zarrow::platform {

std::vector<ParallelDecode::Result> ParallelDecode::decodeAll(const std::vector<Job>& jobs, const Decoder& decoder,
                                                              unsigned threads) {
    std::vector<Result> results(jobs.size());
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, MAX_THREADS);
    threads = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(jobs.size())));
    // Each thread takes the next job not taken; each result has its own slot, so no two threads share one.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                if (!jobs[i].bytes) throw std::invalid_argument(jobs[i].source + ": no bytes");
                results[i].picture = decoder(*jobs[i].bytes, jobs[i].source);
            } catch (...) {
                results[i].fault = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    try {
        for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one share the jobs.
    }
    work();
    for (auto& helper : helpers) helper.join();
    return results;
}

} // namespace zarrow::platform
