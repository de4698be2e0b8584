#include "platform/core/RuntimeRandom.h"

namespace zarrow::platform {

RuntimeRandom& RuntimeRandom::i() {
    static RuntimeRandom s_instance;
    return s_instance;
}

RuntimeRandom::RuntimeRandom() : m_engine(std::random_device{}()) {}

double RuntimeRandom::random() {
    // 53 random bits give every representable value of [0, 1) at an even spacing.
    return static_cast<double>(m_engine() >> 11) * (1.0 / 9007199254740992.0);
}

int32_t RuntimeRandom::nextInt(int32_t n) {
    if (n <= 0) return 0;
    return static_cast<int32_t>(random() * n);
}

void RuntimeRandom::seed(uint64_t seed) { m_engine.seed(seed); }

} // namespace zarrow::platform
