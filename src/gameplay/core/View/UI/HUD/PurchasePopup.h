/*
 * Declares the popup and the state that ties its stages together. The shared pointers to the
 * layout and the wait message are null outside the stages that use them, the two flags record how
 * far closing has got, and the lifetime member guards callbacks that outlast the popup.
 */
#pragma once

#include "display/RotationManager.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"
#include "ui/JITScreen.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class BoosterType;
class DualScreenHelper;
class MessagePopup;

// Sells one booster during a level: Buy runs the controller's purchase under a modal "Performing operation..."
// message and closes once the store answers. The new stock reaches the bar through the controller.
class PurchasePopup : public JITScreen {
public:
    static inline const std::string NAME = "purchasePopup";
    static inline const std::string LAYOUT = "PurchasePopup";
    static constexpr double FADE = 0.3;

    explicit PurchasePopup(const BoosterType& type);
    // Defined in the .cpp, where DualScreenHelper is a complete type, as destroying the unique_ptr
    // member requires.
    ~PurchasePopup() override;

    void disposeContents();
    void destroyScreen(bool fromBackKey) override;
    void buy();
    void close();

    const BoosterType& type() const { return m_type; }
    const std::shared_ptr<platform::Container>& ui() const { return m_ui; }
    const std::shared_ptr<MessagePopup>& waitPopup() const { return m_waitPopup; }
    bool disposed() const { return m_disposed; }
    bool listeningForErrors() const { return m_errorListener != nullptr; }

protected:
    void onAssetsLoaded() override;

private:
    void place(bool landscape);
    void startPurchase();
    void connectionWarning();
    void onResult(bool success);
    void closeWait();
    void stopListening();

    // Held by reference, so the booster type passed in must outlive the popup.
    const BoosterType& m_type;
    std::shared_ptr<platform::Container> m_container;
    platform::ObjectValue m_node;
    std::shared_ptr<platform::Container> m_ui;
    std::unique_ptr<DualScreenHelper> m_helper;
    std::shared_ptr<MessagePopup> m_waitPopup;
    RotationManager::Listener m_orientation;
    platform::EventListener m_closeListener, m_buyListener, m_completeListener, m_failedListener;
    EventHub::Handle m_errorListener;
    bool m_disposed = false;
    // True from the start of closing, while m_disposed becomes true only at the teardown that
    // follows the fade.
    bool m_closing = false;
    // Declared last and so destroyed first, before the members that guarded callbacks use.
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
