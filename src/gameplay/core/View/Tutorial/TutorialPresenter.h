#pragma once

#include "platform/object/XmlElement.h"

#include <memory>
#include <string>

namespace zarrow {

class Tutorial;
class TutorialManager;

// The display callback: queues the tutorial with the companion handed over by `transitionsFrom`, if any.
class TutorialPresenter {
public:
    TutorialPresenter(const platform::XmlElement& displayTrigger, std::weak_ptr<Tutorial> tutorial, TutorialManager& manager);
    void present();

private:
    std::string m_transitionsFrom;
    std::weak_ptr<Tutorial> m_tutorial;
    TutorialManager& m_manager;
};

} // namespace zarrow
