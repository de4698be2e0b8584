#pragma once

#include "platform/object/XmlElement.h"

#include <memory>

namespace zarrow {

class Tutorial;

// The hide callback: hides the tutorial, handing its companion on when the trigger says `transitions`.
class TutorialHider {
public:
    TutorialHider(const platform::XmlElement& hideTrigger, std::weak_ptr<Tutorial> tutorial);
    void hide();
    bool transitions() const { return m_transitions; }

private:
    bool m_transitions;
    std::weak_ptr<Tutorial> m_tutorial;
};

} // namespace zarrow
