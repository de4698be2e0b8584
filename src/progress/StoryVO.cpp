#include "progress/StoryVO.h"

#include "Constants.h"
#include "foundation/StringUtil.h"
#include "progress/ProgressXml.h"

namespace zarrow {

std::shared_ptr<StoryVO> StoryVO::fromXML(const pugi::xml_node& story) {
    if (!story) return nullptr;
    auto record = std::make_shared<StoryVO>();
    record->m_path = StringUtil::replaceFirstOccurrence(story.attribute("path").as_string(), "[VERSION]",
                                                        Constants::VERSION);
    auto layer = [](const pugi::xml_node& node) { return ProgressXml::number(node.attribute("layer").as_string()); };
    const pugi::xml_node background = story.child("background");
    record->m_background = background.attribute("file").as_string();
    record->m_layers.push_back(layer(background));
    for (const pugi::xml_node& object : story.children("object")) {
        record->m_objects.emplace_back(object.attribute("file").as_string());
        record->m_layers.push_back(layer(object));
    }
    const pugi::xml_node unlocked = story.child("unlocked");
    record->m_unlocked = unlocked.attribute("file").as_string();
    record->m_layers.push_back(layer(unlocked));
    record->m_caption = ProgressXml::childText(story, "caption");
    return record;
}

} // namespace zarrow
