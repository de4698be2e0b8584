/*
 * Fills one achievement's parsed clip: it sets the title, shows or hides the lock, and for a done
 * achievement puts a cached picture in the holder. The pictures sit in one static map shared by
 * the slots, so cacheTexture has to run before a slot is built: the constructor looks once, and a
 * texture cached later does not reach it.
 */
#include "ui/AchievementButton.h"

#include "foundation/Locale.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "progress/AchivementType.h"
#include "ui/PackLayout.h"
#include "uiparser/ClipParser.h"

namespace zarrow {

namespace {
std::map<std::string, std::shared_ptr<platform::Texture>>& textures() {
    static std::map<std::string, std::shared_ptr<platform::Texture>> cache;
    return cache;
}
const bool registered = platform::ResetRegistry::add("AchievementButton", [] { textures().clear(); },
                                                     platform::ResetRegistry::GAME);
} // namespace

void AchievementButton::cacheTexture(const std::string& loaderName, std::shared_ptr<platform::Texture> texture) {
    // A null texture is ignored, so it cannot replace one already cached under that name.
    if (texture) textures()[loaderName] = std::move(texture);
}

void AchievementButton::disposeTextures() { textures().clear(); }

AchievementButton::AchievementButton(std::shared_ptr<platform::DisplayObject> content, AchivementVO achivement)
    : m_content(std::move(content)), m_achivement(std::move(achivement)) {
    auto* box = m_content ? m_content->asContainer() : nullptr;
    if (!box) return;
    const auto& type = m_achivement.type();
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*box, "achName_label.text_efct"))) {
        field->setText(Locale::i().getString(type ? type->title() : std::string(), "Name Achievement"));
    }
    if (auto lock = ClipParser::getChildByPath(*box, "lock")) lock->setVisible(locked());
    if (locked() || !type) return;
    // The key is the type's id followed by IMG_SMALL, so the texture must have been cached under
    // exactly that name; otherwise the holder is left as it was.
    auto it = textures().find(type->id() + AchivementType::IMG_SMALL);
    if (it != textures().end()) m_imageAchivement = PackLayout::fill(ClipParser::getChildByPath(*box, "holder").get(), it->second);
}

AchievementButton::~AchievementButton() { dispose(); }

std::string AchievementButton::icon() const {
    return m_achivement.type() ? m_achivement.type()->imageSmallURL() : std::string();
}

void AchievementButton::dispose() {
    // Moving the pointer out leaves it null, so the destructor's call after an explicit dispose
    // has no picture left to remove.
    if (auto image = std::move(m_imageAchivement)) image->removeFromParent();
    m_content.reset();
}

} // namespace zarrow
