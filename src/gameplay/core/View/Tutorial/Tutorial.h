#pragma once

#include "gameplay/core/View/Tutorial/TutorialVariables.h"
#include "platform/object/XmlElement.h"

#include <memory>
#include <string>

namespace zarrow {

class TutorialHighlights;
class TutorialManager;
class TutorialScreen;
class TutorialTriggerHandler;

// One entry of a book's tutorial description: whether it may show in this level, its two triggers, and what its
// display and hide do to the companion, the arrows, the input mask and the controller.
class Tutorial : public std::enable_shared_from_this<Tutorial> {
public:
    static inline const std::string RIGHT = "right";
    static inline const std::string LEFT = "left";
    static inline const std::string TOP = "top";
    static inline const std::string BOTTOM = "bottom";

    // Where the engine has got with it. A tutorial is displayed at most once and hides only after its display.
    enum class Stage { Waiting, Queued, Displayed, Hidden };

    Tutorial(platform::XmlElement element, TutorialManager& manager);
    ~Tutorial();

    // Registers the display trigger, then the hide trigger; nothing for an invalid tutorial.
    void registerTriggers();
    // Called by the manager when the tutorial's turn comes, with the companion handed over to it or none.
    void display(std::shared_ptr<TutorialScreen> takenOver);
    // The hide trigger fired; ignored unless the tutorial is on display and still alive.
    void hide(bool transitions);
    // The display trigger fired: the first firing queues it, later ones do nothing.
    bool markQueued();

    bool isOpened() const;
    const std::shared_ptr<TutorialScreen>& screen() const { return m_screen; }
    const std::string& id() const { return m_id; }
    bool core() const { return m_core; }
    bool valid() const { return m_valid; }
    bool alive() const { return m_alive; }
    bool showRepeatedly() const { return m_showRepeatedly; }
    Stage stage() const { return m_stage; }
    double tutorialTime() const { return m_tutorialTime; }
    const platform::XmlElement& element() const { return m_element; }
    TutorialVariables& variables() { return m_variables; }
    TutorialHighlights& highlights() { return *m_highlights; }
    // The hide trigger's handler, held while the tutorial may still hide.
    TutorialTriggerHandler* hideHandler() const { return m_hideHandler.get(); }

private:
    void reportOpened();
    void reportTime();
    void finish();

    TutorialManager& m_manager;
    platform::XmlElement m_element;
    std::string m_id;
    bool m_valid = false;
    bool m_showRepeatedly = false;
    bool m_core = false;
    bool m_alive = true;
    Stage m_stage = Stage::Waiting;
    double m_tutorialTime = 0;
    TutorialVariables m_variables;
    std::shared_ptr<TutorialScreen> m_screen;
    std::unique_ptr<TutorialHighlights> m_highlights;
    // A handler whose listeners have all dropped (a tap trigger waiting on its blocker) lives on through this.
    std::shared_ptr<TutorialTriggerHandler> m_hideHandler;
};

} // namespace zarrow
