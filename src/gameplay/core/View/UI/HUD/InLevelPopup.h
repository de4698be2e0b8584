#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"
#include "ui/JITScreen.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class DualScreenHelper;

// What a level popup reports to the tracker, taken when it is shown.
struct MissionValues {
    int32_t level = 0, timeRemaining = 0, movesRemaining = 0;
    bool boostSelected = false;
    int32_t stars = 0, score = 0, moves = 0;
    static MissionValues capture();
    void reportAbandoned() const;
};

// A yes/no question of the running level, built from a layout of the in-level pack with a landscape and a portrait
// branch; it fades in over the board, which goes on meanwhile, and follows the device's orientation.
class InLevelPopup : public JITScreen {
public:
    static constexpr double FADE = 0.5;

    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    DualScreenHelper* helper() const { return m_helper.get(); }
    const MissionValues& values() const { return m_values; }

protected:
    InLevelPopup(std::string name, std::string layoutName);
    ~InLevelPopup() override;

    // Builds the layout into the holder and binds the buttons; false when the pack lacks it.
    bool build(platform::Container& holder, const std::string& titleKey, const std::string& titleDefault,
               const std::string& infoKey, const std::string& infoDefault);
    void fadeOut(std::function<void()> then);
    // Takes the layout down and leaves the back-key stack.
    void teardown();
    virtual void onYes() = 0;
    virtual void onNo() = 0;

    platform::Lifetime m_lifetime;

private:
    std::string m_layoutName;
    platform::ObjectValue m_node;
    std::shared_ptr<platform::Container> m_layout;
    std::unique_ptr<DualScreenHelper> m_helper;
    RotationManager::Listener m_orientation;
    platform::EventListener m_yes, m_no;
    MissionValues m_values;
};

} // namespace zarrow
