/*
 * Carries one tutorial from its description to its closing. The constructor decides validity,
 * registerTriggers arms the two triggers, and the stage then moves from Waiting through Queued to
 * Displayed and Hidden. display sets up pointers, companion, controller, mask and dragging, then
 * starts a chain of time events that reschedules itself until hide clears m_alive. hide ends in
 * finish, which leads to the closed event. Deferred callbacks hold a weak pointer and the
 * manager's token, so a tutorial or manager that has gone is left alone.
 */
#include "gameplay/core/View/Tutorial/Tutorial.h"

#include "Zarrow.h"
#include "foundation/Locale.h"
#include "foundation/Time.h"
#include "gameplay/core/View/Tutorial/TriggerRegisterer.h"
#include "gameplay/core/View/Tutorial/TutorialClosedEvent.h"
#include "gameplay/core/View/Tutorial/TutorialDraggingHelper.h"
#include "gameplay/core/View/Tutorial/TutorialHider.h"
#include "gameplay/core/View/Tutorial/TutorialHighlights.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "gameplay/core/View/Tutorial/TutorialMaskHelper.h"
#include "gameplay/core/View/Tutorial/TutorialOpenedEvent.h"
#include "gameplay/core/View/Tutorial/TutorialPresenter.h"
#include "gameplay/core/View/Tutorial/TutorialScreen.h"
#include "gameplay/core/View/Tutorial/TutorialTimeEvent.h"
#include "gameplay/core/util/BoosterType.h"
#include "logic/LogicFacade.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace zarrow {

namespace {
// Both the delay between time reports and the amount added to m_tutorialTime, so twelve reports
// advance it by 1.
constexpr double TIME_STEP = 1.0 / 12;

// The integer at the start of the text, as the description's level numbers are read; none without a digit.
std::optional<long> leadingInteger(const std::string& text) {
    const char* s = text.c_str();
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    // strtol leaves end at the start when it converts nothing, so ">5" gives none, while "12a"
    // gives 12.
    if (end == s) return std::nullopt;
    return v;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
} // namespace

Tutorial::Tutorial(platform::XmlElement element, TutorialManager& manager)
    : m_manager(manager), m_element(element), m_highlights(std::make_unique<TutorialHighlights>()) {
    m_id = m_element.attribute("id");
    m_showRepeatedly = m_element.attribute("showRepeatedly") == "true";
    const std::string level = m_element.attribute("level");
    const int32_t index = manager.levelIndex();
    // A plain number must equal the level index, and -1 fits every level. With '>' the first
    // character is cut off: ">5" leaves 5, which is valid from index 6 on.
    if (level.find('>') == std::string::npos) {
        const auto n = leadingInteger(level);
        m_valid = n && (*n == index || *n == -1);
    } else {
        const auto n = leadingInteger(level.substr(1));
        m_valid = n && *n < index;
    }
    if (m_valid) {
        if (m_id == TutorialManager::HAMMER_TUTORIAL) m_valid = manager.hasStock(BoosterType::HAMMER);
        else if (m_id == TutorialManager::PAVINA_TUTORIAL) m_valid = manager.hasStock(BoosterType::PAVINA_MACHINE);
        else if (m_id == TutorialManager::MOVES_EXTENSION) m_valid = manager.hasStock(BoosterType::MOVES_POWERUP);
    }
    // Applied last, so an id already shown overrides all the checks above, even for a tutorial
    // with showRepeatedly set.
    if (const auto& shown = TutorialManager::shownTutorials())
        if (std::find(shown->begin(), shown->end(), m_id) != shown->end()) m_valid = false;
}

Tutorial::~Tutorial() = default;

void Tutorial::registerTriggers() {
    if (!m_valid) return;
    // shared_from_this needs a shared_ptr owner, so this work cannot be done in the constructor.
    auto self = shared_from_this();
    const platform::XmlElement display = m_element.child("displayTrigger");
    const platform::XmlElement hide = m_element.child("hideTrigger");
    auto presenter = std::make_shared<TutorialPresenter>(display, self, m_manager);
    // The callback owns the presenter, keeping it alive as long as the handler keeps the callback.
    TriggerRegisterer::RegisterTrigger(m_element, self, display, m_variables, [presenter] { presenter->present(); },
                                       m_manager);
    auto hider = std::make_shared<TutorialHider>(hide, self);
    m_hideHandler =
        TriggerRegisterer::RegisterTrigger(m_element, self, hide, m_variables, [hider] { hider->hide(); }, m_manager);
}

bool Tutorial::markQueued() {
    if (m_stage != Stage::Waiting) return false;
    m_stage = Stage::Queued;
    return true;
}

bool Tutorial::isOpened() const { return m_screen && m_screen->isOpened(); }

void Tutorial::display(std::shared_ptr<TutorialScreen> takenOver) {
    // Set before the rest, since hide ignores a tutorial in an earlier stage.
    m_stage = Stage::Displayed;
    try {
        m_highlights->init(m_element, m_variables);
    } catch (const TutorialDescriptionError& e) {
        // The companion, mask and triggers still work; only the pointers are left out.
        std::cerr << "zarrow: tutorial '" << m_id << "': " << e.what() << "\n";
        m_highlights->disposeContents();
    }
    const std::string position = m_variables.attribute(m_element, "skitterbyPosition");
    const bool none = contains(position, "none");
    // A companion taken over is used as it is; side and height are worked out just for a new one,
    // where "lowerRight" gives right and bottom, and text without either word gives left and top.
    m_screen = takenOver;
    if (!m_screen)
        m_screen = none ? std::make_shared<TutorialScreen>("none", "none")
                        : std::make_shared<TutorialScreen>(contains(position, "Right") ? RIGHT : LEFT,
                                                           contains(position, "lower") ? BOTTOM : TOP);
    if (!none) {
        const std::string key = m_variables.attribute(m_element, "textKey");
        m_screen->setText(Locale::hasInstance() ? Locale::i().getString(key, "...") : std::string("..."));
    }
    if (m_variables.attribute(m_element, "pause") == "true") m_manager.deactivateController();
    else m_manager.activateController();
    std::weak_ptr<Tutorial> weak = weak_from_this();
    auto alive = m_manager.token();
    // A companion taken over may be open already, and then the opened event is fired at once and
    // not from display's callback.
    if (!m_screen->isOpened()) {
        m_screen->display([weak, alive] {
            if (auto t = weak.lock(); t && alive) t->reportOpened();
        });
    } else {
        reportOpened();
    }
    m_core = m_variables.attribute(m_element, "core") == "true";
    TutorialMaskHelper::setMask(m_element);
    TutorialDraggingHelper::setDragging(m_element);
    m_highlights->display();
    reportTime();
}

void Tutorial::reportOpened() {
    if (m_manager.disposed()) return;
    m_manager.hub().fireEvent(TutorialOpenedEvent(m_id));
}

void Tutorial::reportTime() {
    if (m_manager.disposed()) return;
    // Read before the step is added, so the events carry 0, 1/12, 2/12 and so on, while
    // m_tutorialTime already holds the next value when listeners run.
    const double time = m_tutorialTime;
    m_tutorialTime += TIME_STEP;
    m_manager.hub().fireEvent(TutorialTimeEvent(m_id, time));
    // A report already scheduled when the tutorial hides still comes; none after it.
    if (!m_alive || m_manager.disposed()) return;
    Time::i().deferredProcesses().addProcess(TIME_STEP, [weak = weak_from_this(), alive = m_manager.token()] {
        if (auto t = weak.lock(); t && alive) t->reportTime();
    });
}

void Tutorial::hide(bool transitions) {
    // A hide before the display, or a second one, changes nothing.
    if (m_stage != Stage::Displayed || !m_alive) return;
    // Stops reportTime from rescheduling and makes a nested hide return early.
    m_alive = false;
    m_stage = Stage::Hidden;
    m_hideHandler.reset();
    TutorialMaskHelper::clearMask();
    m_manager.activateController();
    m_highlights->hide();
    if (transitions && m_screen) {
        // The manager receives the companion for a transition, so it is not hidden here and finish
        // runs at once.
        m_manager.registerTransitionTutorial(m_id, m_screen);
        finish();
        return;
    }
    if (!m_screen) {
        finish();
        return;
    }
    std::weak_ptr<Tutorial> weak = weak_from_this();
    m_screen->hide([weak, alive = m_manager.token()] {
        if (auto t = weak.lock(); t && alive) t->finish();
    });
}

void Tutorial::finish() {
    m_highlights->disposeContents();
    // May run after finish has returned, when the facade calls back, hence the weak pointer.
    auto closed = [weak = weak_from_this(), alive = m_manager.token()] {
        auto t = weak.lock();
        if (!t || !alive) return;
        t->m_manager.hub().fireEvent(TutorialClosedEvent(t->m_id));
    };
    LogicFacade* facade = Zarrow::i().playerIO();
    // A repeating tutorial is not reported to the facade as shown; for the others the closed event
    // waits until the facade runs the callback.
    if (m_showRepeatedly || !facade) {
        closed();
        return;
    }
    facade->adviseTutorialShown(m_id, closed);
}

} // namespace zarrow
