#pragma once

#include "gameplay/core/View/UI/HUD/InLevelPopup.h"

namespace zarrow::platform {
class Container;
}

namespace zarrow {

// "Exit Level?": Yes reports the abandoned level and, after the fade, shows the book's map; No and the back key
// close it.
class ExitToMapView : public InLevelPopup {
public:
    static inline const std::string NAME = "exitToMapView";
    ExitToMapView();
    ~ExitToMapView() override;

    void close();
    void disposeContents();
    void destroyScreen(bool fromBackKey) override;
    bool disposed() const { return m_disposed; }
    bool showMap() const { return m_showMap; }

protected:
    void onAssetsLoaded() override;
    void onYes() override;
    void onNo() override { close(); }

private:
    std::shared_ptr<platform::Container> m_container;
    bool m_showMap = false;
    bool m_disposed = false;
};

} // namespace zarrow
