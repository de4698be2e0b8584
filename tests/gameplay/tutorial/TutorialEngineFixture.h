#pragma once

// The tutorial engine over its own event hub, with no level view: descriptions written inline, the frame clock and
// the animation scheduler driven by a manual clock, and the hub's tutorial events logged with their frame time.

#include "foundation/Time.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Tutorial/Tutorial.h"
#include "gameplay/core/View/Tutorial/TutorialClosedEvent.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "gameplay/core/View/Tutorial/TutorialOpenedEvent.h"
#include "gameplay/core/View/TutorialStartTimerEvent.h"
#include "gameplay/core/util/BoosterType.h"
#include "platform/core/Clock.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/Scheduler.h"
#include "platform/object/XmlElement.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zarrow::testing {

struct EngineReset {
    EngineReset() { platform::ResetRegistry::resetAll(); }
    ~EngineReset() {
        platform::Scheduler::i().purge();
        platform::ResetRegistry::resetAll();
    }
};

class TutorialEngineFixture : private EngineReset {
public:
    // A little over 1/24 s: every frame-clock step is the capped 1/24 s.
    static constexpr int64_t FRAME_MS = 42;

    TutorialEngineFixture() : m_clock(1'000'000) { Time::i().update(); }
    ~TutorialEngineFixture() { manager.reset(); }

    // The tutorials of the description body (the children of the root) for the level of that index.
    TutorialManager& make(const std::string& body, int32_t index = 0) {
        auto doc = std::make_shared<platform::XmlDocument>(
            platform::XmlDocument::parse("<tutorial>" + body + "</tutorial>", "tutorial.xml"));
        TutorialManager::Level level;
        level.index = index;
        level.hasStock = [this](const BoosterType& type) { return stock.count(&type) > 0; };
        level.hub = &hub;
        // Logged ahead of the engine's own listeners, so the log keeps the order of the events.
        for (const std::string& type : {TutorialOpenedEvent::TUTORIAL_OPENED_EVENT, TutorialClosedEvent::TUTORIAL_CLOSED_EVENT})
            hub.addSingleCallEventListener(type, [this, type](const ViewEvent& e) {
                const std::string& id = type == TutorialOpenedEvent::TUTORIAL_OPENED_EVENT
                                            ? static_cast<const TutorialOpenedEvent&>(e).tutorial()
                                            : static_cast<const TutorialClosedEvent&>(e).tutorial();
                log.push_back({(type == TutorialOpenedEvent::TUTORIAL_OPENED_EVENT ? "opened " : "closed ") + id, now});
                return false;
            });
        manager = std::make_unique<TutorialManager>(doc, level);
        return *manager;
    }
    void startPlay() { hub.fireEvent(TutorialStartTimerEvent()); }
    void frame() {
        m_clock->advance(FRAME_MS);
        now += FRAME_MS / 1000.0;
        Time::i().update();
        platform::Scheduler::i().advanceTime(FRAME_MS / 1000.0);
    }
    void runFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += FRAME_MS / 1000.0) frame();
    }
    Tutorial* find(const std::string& id) const {
        for (const auto& t : manager->tutorials())
            if (t->id() == id) return t.get();
        return nullptr;
    }
    // The frame time of the first entry of the log, or -1.
    double when(const std::string& entry) const {
        for (const auto& [what, at] : log)
            if (what == entry) return at;
        return -1;
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (const auto& [what, at] : log) out.push_back(what);
        return out;
    }

    EventHub hub;
    std::unique_ptr<TutorialManager> manager;
    std::set<const BoosterType*> stock;
    std::vector<std::pair<std::string, double>> log;
    double now = 0;

private:
    platform::ScopedManualClock m_clock;
};

} // namespace zarrow::testing
