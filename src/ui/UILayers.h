#pragma once

#include "platform/display/Container.h"

#include <memory>

namespace zarrow {

// The map mode's eleven layers, bottom to top.
class UILayers : public platform::Container {
public:
    UILayers();
    // The layers of the central object's map facade; null outside map mode.
    static UILayers* current();
    // Disposes every child of the container, each one's own children first.
    static void disposeDepthFirst(platform::Container& container);

    const std::shared_ptr<platform::Container>& map() const { return m_map; }
    const std::shared_ptr<platform::Container>& pregame() const { return m_pregame; }
    const std::shared_ptr<platform::Container>& topMenu() const { return m_topMenu; }
    const std::shared_ptr<platform::Container>& quorMinigame() const { return m_quorMinigame; }
    const std::shared_ptr<platform::Container>& effects() const { return m_effects; }
    const std::shared_ptr<platform::Container>& addLives() const { return m_addLives; }
    const std::shared_ptr<platform::Container>& messages() const { return m_messages; }
    const std::shared_ptr<platform::Container>& confirmationPopup() const { return m_confirmationPopup; }
    const std::shared_ptr<platform::Container>& intro() const { return m_intro; }
    const std::shared_ptr<platform::Container>& loading() const { return m_loading; }
    const std::shared_ptr<platform::Container>& console() const { return m_console; }

    // The map, pregame, top-menu and intro layers with all they hold; the rest go with the mode's teardown.
    void disposeAllContent();

private:
    std::shared_ptr<platform::Container> m_map, m_pregame, m_topMenu, m_quorMinigame, m_effects, m_addLives,
        m_messages, m_confirmationPopup, m_intro, m_loading, m_console;
};

} // namespace zarrow
