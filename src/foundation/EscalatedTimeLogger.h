#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow {

// Named start-up timing loggers. Sampling is switched off: takeSample records nothing, so toString is always "".
class EscalatedTimeLogger {
public:
    struct Sample {
        std::string name;
        int64_t time;
    };

    // The logger stored under `name`, made (with the timer reading of now) on first request.
    static EscalatedTimeLogger& getLogger(const std::string& name);

    void takeSample(const std::string& label, bool flag = false) {}
    std::string toString() const;
    int64_t startTime() const { return m_startTime; }

private:
    explicit EscalatedTimeLogger(int64_t startTime) : m_startTime(startTime) {}

    int64_t m_startTime;
    std::vector<Sample> m_samples;
};

} // namespace zarrow
