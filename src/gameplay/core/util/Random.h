#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

namespace zarrow {

// The model's seeded random sequence: one fixed table of noise made from seed 2, read cell after cell for the whole
// run of the app and never reset, so the same moves always meet the same pieces.
class Random {
public:
    static constexpr uint32_t SEED = 2;
    static constexpr uint32_t ROWS = 200;
    static constexpr uint32_t COLUMNS = 1000;
    static constexpr uint32_t CELLS = ROWS * COLUMNS;

    static Random& i() {
        static Random instance;
        return instance;
    }
    // The next value of the shared sequence, in [0, 1).
    static double random() { return i().float01(); }

    // The next value, in [0, 1); each call consumes one value.
    double float01() {
        // The pointer always lies below CELLS.
        m_pointer = m_pointer + 1 == CELLS ? 0 : m_pointer + 1;
        if (!m_script.empty()) [[unlikely]]
            return takeScripted();
        return m_values[m_pointer];
    }

    uint32_t pointer() const { return m_pointer; }
    uint32_t cell(uint32_t index) const { return m_table[index % CELLS]; }
    // The value a table cell turns into: always below 1, and 0 for the smallest cells.
    static double valueOf(uint32_t cell) {
        const double v = (static_cast<double>(cell) * 0.999999999999998 + 1e-15) / 4294967295.0 - 0.000001;
        if (v < 0) return 0;
        if (v >= 1) return 0.9999999;
        return v;
    }

    // For tests only: put the pointer back and drop any script.
    void resetForTests(uint32_t pointer = 0);
    // For tests only: the next draws return these values (each still advances the pointer).
    void scriptForTests(std::initializer_list<double> values);
    size_t scriptedLeft() const { return m_script.size(); }

    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

private:
    Random();
    double takeScripted();

    std::vector<uint32_t> m_table;
    // valueOf of every cell, worked out once: the model draws on every move of a piece.
    std::vector<double> m_values;
    uint32_t m_pointer = 0;
    std::deque<double> m_script;
};

} // namespace zarrow
