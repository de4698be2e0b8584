#pragma once

#include "progress/AchivementVO.h"

#include <map>
#include <memory>
#include <string>

namespace zarrow::platform {
class DisplayObject;
class Image;
class Texture;
} // namespace zarrow::platform

namespace zarrow {

// One achievement slot of the profile: the title, a lock while not done, and the small picture once done.
class AchievementButton {
public:
    AchievementButton(std::shared_ptr<platform::DisplayObject> content, AchivementVO achivement);
    ~AchievementButton();
    AchievementButton(const AchievementButton&) = delete;
    AchievementButton& operator=(const AchievementButton&) = delete;

    const std::shared_ptr<platform::DisplayObject>& content() const { return m_content; }
    const AchivementVO& achivement() const { return m_achivement; }
    bool locked() const { return !m_achivement.done(); }
    std::string icon() const;
    // Takes the picture out of its holder and forgets the slot; the texture stays cached.
    void dispose();

    // Small pictures by loader name, shared by every slot until the profile closes.
    static void cacheTexture(const std::string& loaderName, std::shared_ptr<platform::Texture> texture);
    static void disposeTextures();

private:
    std::shared_ptr<platform::DisplayObject> m_content;
    AchivementVO m_achivement;
    std::shared_ptr<platform::Image> m_imageAchivement;
};

} // namespace zarrow
