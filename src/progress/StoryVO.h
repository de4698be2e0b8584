#pragma once

#include "platform/object/XmlElement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

// A level's story scene: layered pictures (background, objects, the picture the won level unlocks) and a caption.
// A picture's content path is path + "[HRES]" + its file name.
class StoryVO {
public:
    // From a level's `story` element; null for a null element.
    static std::shared_ptr<StoryVO> fromXML(const platform::XmlElement& story);

    // The picture folder, its first "[VERSION]" replaced by the content version.
    const std::string& path() const { return m_path; }
    const std::string& background() const { return m_background; }
    const std::vector<std::string>& objects() const { return m_objects; }
    const std::string& unlocked() const { return m_unlocked; }
    // Language key of the caption.
    const std::string& caption() const { return m_caption; }
    // One display index per picture: the background, each object in order, then the unlocked picture.
    const std::vector<int32_t>& layers() const { return m_layers; }

private:
    std::string m_path;
    std::string m_background;
    std::vector<std::string> m_objects;
    std::string m_unlocked;
    std::string m_caption;
    std::vector<int32_t> m_layers;
};

} // namespace zarrow
