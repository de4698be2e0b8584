#include "ScreenTracer.h"
#include "platform/core/ResetRegistry.h"

#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/NativeStage.h"
#include "platform/display/TextField.h"

namespace zarrow {

namespace {
std::unique_ptr<ScreenTracer>& slot() {
    static std::unique_ptr<ScreenTracer> tracer;
    return tracer;
}
} // namespace

void ScreenTracer::init(platform::NativeStage& stage) { slot() = std::make_unique<ScreenTracer>(stage); }
ScreenTracer* ScreenTracer::i() { return slot().get(); }
void ScreenTracer::resetForTests() { slot().reset(); }

// The stage may be gone first (the tracer lives for the whole run): leave it alone; the frame handler checks
// that the tracer still exists.
ScreenTracer::~ScreenTracer() = default;

void ScreenTracer::traceScreen(const std::string& text, const std::string& key) {
    if (!m_started) {
        m_started = true;
        // Keeps the lines above everything else of the native layer.
        m_frame = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
            if (!alive) return;
            for (auto& [k, field] : m_lines) {
                if (auto* parent = field->parent()) parent->addChild(field);
            }
        });
        m_stage.addEventListener(platform::DisplayEvent::ENTER_FRAME, m_frame);
        traceScreen("Screen Tracer Started");
    }
    std::string name = key;
    if (name.empty()) name = std::to_string(m_counter++);
    auto& field = m_lines[name];
    if (!field) {
        field = std::make_shared<platform::TextField>(600, 20, "", "Arial", 14, 0xffffff);
        field->setPosition(100, m_nextY);
        m_nextY += 20;
        m_stage.overlay()->addChild(field);
    }
    field->setText(text);
}

std::shared_ptr<platform::TextField> ScreenTracer::line(const std::string& key) const {
    auto it = m_lines.find(key);
    return it == m_lines.end() ? nullptr : it->second;
}

} // namespace zarrow

namespace {
// The tracer watches the stage of the run that made it.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "ScreenTracer",
    [] {
        zarrow::ScreenTracer::resetForTests();
    });
} // namespace
