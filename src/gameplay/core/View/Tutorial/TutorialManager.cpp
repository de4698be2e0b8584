/*
 * Runs a level's tutorials through one queue. Construction picks the event hub, listens for the
 * start of play, builds the tutorials with their triggers and last listens for closes, and that
 * order decides who hears an event first. A trigger that fires ends in queueTutorial, which shows
 * the tutorial at once when nothing is displayed; otherwise it waits until onClosed or forceClose
 * calls takeNext. Disposal ends the listening and the queue, after which nothing more can be
 * queued.
 */
#include "gameplay/core/View/Tutorial/TutorialManager.h"

#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "foundation/Assets.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/View/Tutorial/Tutorial.h"
#include "gameplay/core/View/Tutorial/TutorialChecker.h"
#include "gameplay/core/View/Tutorial/TutorialClosedEvent.h"
#include "gameplay/core/View/Tutorial/TutorialScreen.h"
#include "gameplay/core/View/TutorialStartTimerEvent.h"
#include "platform/core/ResetRegistry.h"
#include "platform/object/XmlElement.h"

#include <iostream>

namespace zarrow {

namespace {
// Not owned: the constructor sets it, and the destructor clears it only if it still points at that
// manager, so a newer manager stays current when an older one goes.
TutorialManager* s_current = nullptr;
std::optional<std::vector<std::string>> s_shown;

const bool resetRegistered = platform::ResetRegistry::add("Tutorials", [] {
    s_current = nullptr;
    s_shown.reset();
});

// Null when the content is not loaded or does not parse; the constructor then builds no tutorials
// but still sets up its listeners.
std::shared_ptr<const platform::XmlDocument> runningDescription() {
    auto content = Assets::getLoaderContent(TutorialManager::ITEM);
    if (!content || !content->bytes) return nullptr;
    try {
        return std::make_shared<platform::XmlDocument>(platform::XmlDocument::parse(*content->bytes, TutorialManager::ITEM));
    } catch (const std::exception& e) {
        std::cerr << "zarrow: tutorial.xml: " << e.what() << "; the level plays without tutorials\n";
        return nullptr;
    }
}

// The index stays 0 when no level is running. Stock is asked of whichever controller exists at the
// time of the question, so the manager can be built before the controller; without one the answer
// is no.
TutorialManager::Level runningLevel(EventHub* hub) {
    TutorialManager::Level level;
    if (ZarrowLevel* z = Zarrow::i().zarrowLevel()) level.index = z->levelData().index();
    level.hasStock = [](const BoosterType& type) {
        ControllerManager* c = ControllerManager::currentOrNull();
        return c && c->hasStock(type);
    };
    level.hub = hub;
    return level;
}
} // namespace

TutorialManager::TutorialManager(EventHub* hub) : TutorialManager(runningDescription(), runningLevel(hub)) {}

TutorialManager::TutorialManager(std::shared_ptr<const platform::XmlDocument> description, Level level, std::string source)
    : m_level(std::move(level)), m_description(std::move(description)) {
    m_hub = m_level.hub;
    // A caller that gives no hub gets a private one, so m_hub is non-null from here on and hub()
    // can dereference it.
    if (!m_hub) {
        m_ownHub = std::make_unique<EventHub>();
        m_hub = m_ownHub.get();
    }
    // Set before build, so code run while the tutorials are made already finds this manager
    // through current().
    s_current = this;
    // Heard before any trigger: play has begun once the start animation ends.
    m_listeners.push_back(m_hub->addSingleCallEventListener(TutorialStartTimerEvent::TYPE, [this](const ViewEvent&) {
        m_playStarted = true;
        return true;
    }));
    if (m_description) build(*m_description, source);
    // The queue's listener comes after every trigger, so a follower queued by a "tutorialClosed" trigger is shown by
    // the same event.
    m_listeners.push_back(m_hub->addSingleCallEventListener(TutorialClosedEvent::TUTORIAL_CLOSED_EVENT,
                                                            [this](const ViewEvent& e) { return onClosed(e); }));
}

TutorialManager::~TutorialManager() {
    dispose();
    if (s_current == this) s_current = nullptr;
}

TutorialManager* TutorialManager::current() { return s_current; }
const std::optional<std::vector<std::string>>& TutorialManager::shownTutorials() { return s_shown; }
void TutorialManager::setShownTutorials(std::optional<std::vector<std::string>> ids) { s_shown = std::move(ids); }

void TutorialManager::build(const platform::XmlDocument& description, const std::string& source) {
    const platform::XmlElement root = description.root();
    if (!root) return;
    for (const platform::XmlElement& element : root.children()) {
        // One faulty element costs only itself: each of its faults is logged and kept, so an
        // element with two faults adds two lines to m_skipped, and the loop goes on with the next.
        const auto faults = TutorialChecker::check(element);
        if (!faults.empty()) {
            for (const auto& fault : faults) {
                TutorialChecker::Fault f{source, element.attribute("id"), fault};
                std::cerr << "zarrow: " << f.message() << "; the tutorial is skipped\n";
                m_skipped.push_back(f.message());
            }
            continue;
        }
        auto tutorial = std::make_shared<Tutorial>(element, *this);
        // The trigger handlers take only weak pointers to their tutorial, so this list is what
        // keeps it alive while it waits for a trigger.
        m_tutorials.push_back(tutorial);
        tutorial->registerTriggers();
    }
}

void TutorialManager::dispose() {
    if (m_disposed) return;
    // Set before anything is released, so a call that comes back in during the clean-up returns
    // early. The tutorials themselves stay in their list until the manager is destroyed.
    m_disposed = true;
    m_lifetime.reset();
    m_queue.clear();
    m_displayed.reset();
    // The handles are stored without their event type, so each is offered for removal under both.
    for (const auto& h : m_listeners) {
        m_hub->removeSingleCallEventListener(TutorialStartTimerEvent::TYPE, h);
        m_hub->removeSingleCallEventListener(TutorialClosedEvent::TUTORIAL_CLOSED_EVENT, h);
    }
    m_listeners.clear();
    m_transitions.clear();
}

void TutorialManager::queueTutorial(std::shared_ptr<Tutorial> tutorial, std::shared_ptr<TutorialScreen> screen) {
    if (m_disposed || !tutorial) return;
    m_queue.emplace_back(std::move(tutorial), std::move(screen));
    // With nothing on display, A is shown as soon as it is queued; a B queued meanwhile waits for
    // A to close.
    if (!m_displayed) takeNext();
}

void TutorialManager::takeNext() {
    m_displayed.reset();
    if (m_queue.empty() || m_disposed) return;
    // The entry leaves the queue and becomes the displayed one before display() runs, because a
    // tutorial can close or queue another during that call. The local entry keeps its own
    // reference even if a nested takeNext replaces m_displayed.
    Entry next = std::move(m_queue.front());
    m_queue.pop_front();
    m_displayed = next.first;
    m_displayed->display(std::move(next.second));
}

// Only the close of the displayed tutorial moves the queue on: one that closes during its own display is heard
// as well, and a force-closed one that closes later leaves the new one in place.
bool TutorialManager::onClosed(const ViewEvent& event) {
    const auto& e = static_cast<const TutorialClosedEvent&>(event);
    if (m_displayed && m_displayed->stage() == Tutorial::Stage::Hidden && m_displayed->id() == e.tutorial()) takeNext();
    // False keeps the listener for the next close.
    return false;
}

const std::string& TutorialManager::id() {
    // The method returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return m_displayed ? m_displayed->id() : none;
}

Tutorial* TutorialManager::find(const std::string& id) const {
    // Of two tutorials with the same id, the earlier in the description is found.
    for (const auto& t : m_tutorials)
        if (t->id() == id) return t.get();
    return nullptr;
}

bool TutorialManager::isCoreTutorial() const { return m_displayed && m_displayed->core(); }

bool TutorialManager::forceClose() {
    // With an empty queue this just leaves nothing displayed.
    takeNext();
    return true;
}

void TutorialManager::registerTransitionTutorial(const std::string& id, std::shared_ptr<TutorialScreen> screen) {
    m_transitions[id] = std::move(screen);
}

std::shared_ptr<TutorialScreen> TutorialManager::consumeTransitionTutorial(const std::string& id) const {
    // The entry stays in the map, so asking again for the same id gives the same screen; an
    // unknown id gives null.
    auto it = m_transitions.find(id);
    return it == m_transitions.end() ? nullptr : it->second;
}

void TutorialManager::activateController() {
    ControllerManager* c = ControllerManager::currentOrNull();
    // Before the start animation ends the controller is switched on only if a tutorial had
    // switched off an active one.
    if (!c || (!m_playStarted && !m_pausedPlay)) return;
    c->activateController();
}

void TutorialManager::deactivateController() {
    ControllerManager* c = ControllerManager::currentOrNull();
    if (!c) return;
    // Must be read before the controller is switched off. Once set, the flag stays set for the
    // life of the manager.
    if (c->controllerActive()) m_pausedPlay = true;
    c->deactivateController();
}

} // namespace zarrow
