#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "ui/JITScreen.h"

#include <memory>
#include <vector>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class DualScreenHelper;
class EmailTextField;

// After the last level of the last book: more levels are coming, and an e-mail entry for the news. Built from the
// "comingSoon" clip of the map pack (landscape and portrait variants); it closes at once on the cross, the back key
// or a submission, without a fade.
class CommingSoon : public JITScreen {
public:
    static inline const std::string NAME = "commingSoon";
    static constexpr double FADE_IN = 0.3;

    CommingSoon(bool showMailEntry, bool alreadySubscribed);
    ~CommingSoon() override;

    void createTextInput();
    void destroyScreen(bool fromBackKey) override;

    bool isDisposed() const { return m_disposed; }
    bool showMailEntry() const { return m_showMailEntry; }
    bool alreadySubscribed() const { return m_alreadySubscribed; }
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    DualScreenHelper* helper() const { return m_helper.get(); }
    const std::vector<std::unique_ptr<EmailTextField>>& emailFields() const { return m_fields; }

protected:
    void onAssetsLoaded() override;

private:
    void submit(bool fromButton);
    void close();
    void disposeFields();

    bool m_showMailEntry;
    bool m_alreadySubscribed;
    bool m_disposed = false;
    std::shared_ptr<platform::Container> m_layout;
    std::unique_ptr<DualScreenHelper> m_helper;
    std::vector<std::unique_ptr<EmailTextField>> m_fields;
    platform::EventListener m_crossListener, m_submitListener;
    RotationManager::Listener m_orientationListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
