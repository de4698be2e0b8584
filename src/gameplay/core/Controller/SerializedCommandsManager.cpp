#include "gameplay/core/Controller/SerializedCommandsManager.h"

#include "platform/core/Clock.h"

namespace zarrow {

SerializedCommand SerializedCommandsManager::createSerializedCommand(
    std::string type, std::vector<std::pair<std::string, std::string>> attributes, const ModelCommandList& commands) {
    const double now = platform::Clock::i().timerMs();
    SerializedCommand out{std::move(type), std::move(attributes), m_lastTimeMs < 0 ? 0 : (now - m_lastTimeMs) / 1000,
                          commands};
    m_lastTimeMs = now;
    return out;
}

} // namespace zarrow
