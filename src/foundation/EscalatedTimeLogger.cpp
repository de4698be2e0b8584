/*
 * Keeps one logger per name for the rest of the run and renders its samples as text, one line
 * each.
 */
#include "foundation/EscalatedTimeLogger.h"

#include "platform/core/Clock.h"

#include <map>
#include <memory>

namespace zarrow {

EscalatedTimeLogger& EscalatedTimeLogger::getLogger(const std::string& name) {
    static std::map<std::string, std::unique_ptr<EscalatedTimeLogger>> s_loggers;
    // A new name gets a null pointer here, which is how the next line recognises a first request.
    auto& logger = s_loggers[name];
    if (!logger) logger.reset(new EscalatedTimeLogger(platform::Clock::i().timerMs()));
    return *logger;
}

std::string EscalatedTimeLogger::toString() const {
    std::string out;
    for (const auto& sample : m_samples) out += sample.name + ": " + std::to_string(sample.time) + "\n";
    return out;
}

} // namespace zarrow
