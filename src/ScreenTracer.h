#pragma once

#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace zarrow::platform {
class NativeStage;
class TextField;
} // namespace zarrow::platform

namespace zarrow {

// Debug lines drawn on the native stage above the game; a keyed line is rewritten in place, unkeyed calls each get
// a line of their own.
class ScreenTracer {
public:
    static void init(platform::NativeStage& stage);
    // Null before init.
    static ScreenTracer* i();
    static void resetForTests();

    void traceScreen(const std::string& text, const std::string& key = "");
    // The line under a key, or null.
    std::shared_ptr<platform::TextField> line(const std::string& key) const;

    explicit ScreenTracer(platform::NativeStage& stage) : m_stage(stage) {}
    ~ScreenTracer();

private:
    platform::NativeStage& m_stage;
    std::map<std::string, std::shared_ptr<platform::TextField>> m_lines;
    int32_t m_counter = 0;
    double m_nextY = 0;
    bool m_started = false;
    platform::EventListener m_frame;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
