#pragma once

#include <memory>

namespace zarrow::platform {
class Container;
class LoaderQueue;
} // namespace zarrow::platform

namespace zarrow {

class Loader;
class PreMapMenuScreen;

// The map mode's facade. The map screen is not there yet: it loads the fonts, the map pack, the loading indicator
// and the start menu under the loading screen, registers the pack, builds the indicator once per run, shows the
// start menu at the first map entry of a run (outside books mode), then an empty screen of its own in the UI holder.
class UIFacade {
public:
    UIFacade();
    ~UIFacade();
    void displayMapUI(Loader& loader);
    void update(double step) {}
    void dispose();

    // The mode's screen, once shown.
    const std::shared_ptr<platform::Container>& screen() const { return m_screen; }
    PreMapMenuScreen* preMapMenu() const { return m_preMapMenu.get(); }

    // The start menu has handed over once in this run.
    static bool showPreMapMenu();
    static void setShowPreMapMenu(bool shown);

private:
    void readPlayerState();
    void onQueueLoaded();
    void onPackRegistered();
    void showMap();

    Loader* m_loader = nullptr;
    std::shared_ptr<platform::Container> m_screen;
    std::shared_ptr<platform::LoaderQueue> m_queue;
    std::shared_ptr<PreMapMenuScreen> m_preMapMenu;
    bool m_disposed = false;
};

} // namespace zarrow
