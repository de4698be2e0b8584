/*
 * Shows one friend's photo and name on the map, and moves the pair between a stack and its
 * fanned-out place. Both parts start invisible; setFriend fills in the name and loads the picture,
 * whose arrival fades the photo in and, if no collision with a level is found, makes it tappable.
 * A tap goes to the group first and then may show the name, which fades through deferred steps.
 * Every callback checks a lifetime token that dispose resets.
 */
#include "ui/Map/FriendFace.h"

#include "FacebookImageLoader.h"
#include "foundation/DeferredProcessManager.h"
#include "foundation/Time.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"
#include "ui/Map/FriendFacesGroup.h"
#include "ui/Map/LevelsLayer.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameControl.h"

namespace zarrow {

FriendFace::FriendFace(std::shared_ptr<platform::DisplayObject> photo, std::shared_ptr<platform::DisplayObject> name,
                       platform::Point anchor, FriendFacesGroup* group, int32_t index, int32_t level)
    : m_photo(std::move(photo)), m_name(std::move(name)), m_group(group), m_index(index), m_level(level) {
    // The offset and the fanned place are read from the layout before setDeploymentStatus(0) moves
    // the parts to the stack; afterwards they would be lost. Photo and name must not be null.
    m_nameOffset = {m_name->x() - m_photo->x(), m_name->y() - m_photo->y()};
    m_fanned = {m_photo->x(), m_photo->y()};
    // A small diagonal stack, each photo a twentieth of its size up and right of the one before.
    m_stacked = {anchor.x + index * m_photo->width() / 20, anchor.y - index * m_photo->height() / 20};
    setDeploymentStatus(0);
    if (auto* holder = m_name->asContainer()) {
        m_nameField = std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*holder, "name_Label.text_efct"));
    }
    m_photo->setAlpha(0);
    m_photo->setTouchable(false);
    m_name->setAlpha(0);
    m_name->setTouchable(false);
}

FriendFace::~FriendFace() { dispose(); }

// The name up to its first space; with no space find gives npos and substr keeps it whole.
std::string FriendFace::shownName() const {
    if (!m_friend) return {};
    const std::string& full = m_friend->name();
    return full.substr(0, full.find(' '));
}

void FriendFace::setFriend(const FriendSummaryVO& summary) {
    // The first friend stays: a later call is ignored, so one face loads one picture.
    if (m_friend || m_disposed) return;
    m_friend = summary;
    if (m_nameField) m_nameField->setText(shownName());
    m_loader = std::make_shared<FacebookImageLoader>(
        summary.pictureUrl(), [this, alive = m_lifetime.token()](const FacebookImageLoaderEvent& event) {
            if (alive) onPicture(event.target().rawContent);
        });
    m_loader->load();
}

// t runs from 0, stacked, to 1, fanned: between x 100 and x 180, t = 0.25 gives 120. The name
// keeps its layout offset from the photo.
void FriendFace::setDeploymentStatus(double t) {
    m_photo->setPosition(m_stacked.x + (m_fanned.x - m_stacked.x) * t, m_stacked.y + (m_fanned.y - m_stacked.y) * t);
    m_name->setPosition(m_photo->x() + m_nameOffset.x, m_photo->y() + m_nameOffset.y);
}

void FriendFace::onPicture(std::shared_ptr<platform::Bitmap> picture) {
    if (m_disposed || !picture) return;
    m_texture = platform::Texture::fromBitmap(*picture);
    m_picture = std::make_shared<platform::Image>(m_texture);
    m_picture->setScale(PHOTO_SCALE);
    m_picture->setPosition(8, 9);
    if (auto* holder = m_photo->asContainer()) holder->addChild(m_picture);
    platform::Scheduler::i().tween(m_photo, FADE_IN)->fadeTo(1);
    LevelsLayer* layer = LevelsLayer::current();
    // A photo over a neighbour's button would take that button's taps.
    if (layer && layer->checkLevelCollision(*m_photo, m_level)) return;
    m_photo->setTouchable(true);
    m_touchListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event& e) {
        if (!alive) return;
        const platform::Touch* touch = static_cast<platform::TouchEvent&>(e).getTouch(m_photo.get(), platform::TouchPhase::Ended);
        if (touch && !FrameControl::outside(*touch, *m_photo)) onTap();
    });
    m_photo->addEventListener(platform::DisplayEvent::TOUCH, m_touchListener);
}

void FriendFace::onTap() {
    if (m_disposed || !m_group) return;
    m_group->onTap();
    // The group's state is read after it has handled the tap. Testing for a hidden name keeps a
    // second tap from starting another chain of fade steps.
    if (m_group->state() != FriendFacesGroup::DEPLOYED || m_nameState != NAME_HIDEN) return;
    m_name->setAlpha(1);
    m_nameState = NAME_DISPLAYED;
    Time::i().deferredProcesses().addProcess(NAME_HOLD, [this, alive = m_lifetime.token()] {
        if (alive) fadeNameStep();
    });
}

void FriendFace::fadeNameStep() {
    // Each step takes off the elapsed time: at 0.25 a step alpha goes 0.75, 0.5, 0.25, 0, and the
    // next step falls below 0 and ends the chain.
    const double alpha = m_name->alpha() - Time::i().elapsedTime();
    if (alpha < 0) {
        m_name->setAlpha(0);
        m_nameState = NAME_HIDEN;
        return;
    }
    m_name->setAlpha(alpha);
    Time::i().deferredProcesses().addProcess(FriendFacesGroup::STEP, [this, alive = m_lifetime.token()] {
        if (alive) fadeNameStep();
    });
}

void FriendFace::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    m_lifetime.reset();
    if (m_loader) m_loader->dispose();
    m_loader.reset();
    // The image goes before the texture it draws.
    if (m_picture) m_picture->removeFromParent(true);
    m_picture.reset();
    if (m_texture) m_texture->dispose();
    m_texture.reset();
    if (m_photo) {
        if (m_touchListener) m_photo->removeEventListener(platform::DisplayEvent::TOUCH, m_touchListener);
        platform::Scheduler::i().removeTweens(m_photo.get());
        m_photo->removeFromParent(true);
    }
}

} // namespace zarrow
