/*
 * Forwards each call to an owned AspectManager and answers with zeros or false once that manager
 * is gone.
 */
#include "display/DisplayHelper.h"

namespace zarrow {

namespace {
// Static because viewPort() returns a reference, which must outlive the call.
const AspectRatio& emptyRatio() {
    static const AspectRatio none;
    return none;
}
} // namespace

DisplayHelper::DisplayHelper(platform::NativeStage* stage)
    : m_stage(stage), m_manager(std::make_unique<AspectManager>(stage)) {}

void DisplayHelper::makeViewPort() {
    if (m_manager) m_manager->makeViewPort();
}
const AspectRatio& DisplayHelper::viewPort() const { return m_manager ? m_manager->viewPort() : emptyRatio(); }
double DisplayHelper::stageWidth() const { return m_manager ? m_manager->stageWidth() : 0; }
double DisplayHelper::stageHeight() const { return m_manager ? m_manager->stageHeight() : 0; }
int32_t DisplayHelper::screenWidth() const { return m_manager ? m_manager->screenWidth() : 0; }
int32_t DisplayHelper::screenHeight() const { return m_manager ? m_manager->screenHeight() : 0; }
bool DisplayHelper::landscape() const { return m_manager && m_manager->landscape(); }

// Destroying the manager also ends any reference viewPort() gave out earlier. A second call finds
// no manager and changes nothing.
void DisplayHelper::dispose() {
    m_stage = nullptr;
    if (m_manager) m_manager->dispose();
    m_manager.reset();
}

} // namespace zarrow
