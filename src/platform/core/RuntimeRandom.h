#pragma once

#include <cstdint>
#include <random>

namespace zarrow::platform {

// The runtime's unseeded uniform generator (hint order, random neighbours, random array picks). Seeded from the
// system at start; tests seed it to make a run repeatable. Not for secrets: see SecureRandom.
class RuntimeRandom {
public:
    static RuntimeRandom& i();

    // A uniform real in [0, 1).
    double random();
    // A uniform integer in [0, n); 0 when n <= 0.
    int32_t nextInt(int32_t n);
    void seed(uint64_t seed);

private:
    RuntimeRandom();
    std::mt19937_64 m_engine;
};

} // namespace zarrow::platform
