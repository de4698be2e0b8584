#include "gameplay/core/util/Random.h"
#include "platform/core/ResetRegistry.h"

#include <random>

namespace zarrow {

Random::Random() : m_table(CELLS) {
    // The standard fixes mt19937's output for a seed, so the table is the same on every platform; its 32-bit words
    // are uniform, hence so is every byte.
    std::mt19937 engine(SEED);
    for (uint32_t& cell : m_table) cell = static_cast<uint32_t>(engine());
    m_values.reserve(CELLS);
    for (const uint32_t cell : m_table) m_values.push_back(valueOf(cell));
}

void Random::resetForTests(uint32_t pointer) {
    m_pointer = pointer % CELLS;
    m_script.clear();
}

void Random::scriptForTests(std::initializer_list<double> values) {
    m_script.insert(m_script.end(), values.begin(), values.end());
}

double Random::takeScripted() {
    const double v = m_script.front();
    m_script.pop_front();
    return v;
}

} // namespace zarrow

namespace {
// The seeded sequence starts from its first cell in every run, so the same moves meet the same pieces.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Model random sequence",
    [] {
        zarrow::Random::i().resetForTests();
    });
} // namespace
