#pragma once

#include "gameplay/core/View/Board/EventHub.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

class Tutorial;
class TutorialManager;

// What every trigger handler shares: its tutorial, its callback and delays on the frame clock that stop when the
// level goes. Handlers are kept alive by their hub listeners; a listener returning true is dropped.
class TutorialTriggerHandler : public std::enable_shared_from_this<TutorialTriggerHandler> {
public:
    using Callback = std::function<void()>;
    virtual ~TutorialTriggerHandler() = default;

    // Adds the handler's listeners to the manager's hub.
    virtual void registerListeners() = 0;

protected:
    TutorialTriggerHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback);

    // Adds a listener that calls the handler's method while the handler lives.
    template <typename Self, typename Method>
    EventHub::Handle listen(const std::string& type, Method method) {
        std::shared_ptr<Self> self = std::static_pointer_cast<Self>(shared_from_this());
        // A listener of a level that has gone drops itself.
        return hub().addSingleCallEventListener(type, [self, method, alive = m_alive](const ViewEvent& e) {
            return !alive || ((*self).*method)(e);
        });
    }
    EventHub& hub();
    // The callback after seconds of the frame clock; never once the level has gone.
    void fireLater(double seconds);
    void fire();
    std::shared_ptr<Tutorial> owner() const { return m_owner.lock(); }
    const std::string& ownerId() const;
    TutorialManager& manager() { return m_manager; }

private:
    TutorialManager& m_manager;
    platform::Lifetime::Token m_alive;
    std::weak_ptr<Tutorial> m_owner;
    Callback m_callback;
};

} // namespace zarrow
