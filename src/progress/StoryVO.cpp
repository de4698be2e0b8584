/*
 * Copies a level's story element into a record, gathering the picture file names and a parallel
 * list of layer numbers in one pass.
 */
#include "progress/StoryVO.h"

#include "Constants.h"
#include "foundation/StringUtil.h"
#include "progress/ProgressXml.h"

namespace zarrow {

std::shared_ptr<StoryVO> StoryVO::fromXML(const platform::XmlElement& story) {
    if (!story) return nullptr;
    auto record = std::make_shared<StoryVO>();
    record->m_path = StringUtil::replaceFirstOccurrence(story.attribute("path"), "[VERSION]",
                                                        Constants::VERSION);
    auto layer = [](const platform::XmlElement& node) { return ProgressXml::number(node.attribute("layer")); };
    const platform::XmlElement background = story.child("background");
    record->m_background = background.attribute("file");
    // Pushed for each picture without a condition, so that indices stay aligned: the background is
    // entry 0 and object k is entry k + 1.
    record->m_layers.push_back(layer(background));
    for (const platform::XmlElement& object : story.children("object")) {
        record->m_objects.emplace_back(object.attribute("file"));
        record->m_layers.push_back(layer(object));
    }
    const platform::XmlElement unlocked = story.child("unlocked");
    record->m_unlocked = unlocked.attribute("file");
    // Has to come after the object loop, as the unlocked picture's layer is the last entry; with
    // two objects it is entry 3 of four.
    record->m_layers.push_back(layer(unlocked));
    record->m_caption = ProgressXml::childText(story, "caption");
    return record;
}

} // namespace zarrow
