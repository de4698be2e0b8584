/*
 * Drives one friend's cell in the picker on top of a ready-made layout. The constructor finds the
 * named parts, fills in the texts and puts one touch listener on them; touches leave as move
 * events, tick changes as selection events. The photo is loaded on demand, framed to the holder's
 * size, and can be unloaded and asked for again. The selection list is shared with the picker and
 * is read here only to set the first tick.
 */
#include "ui/FriendSlot.h"

#include "FacebookImageLoader.h"
#include "foundation/Locale.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"
#include "ui/FriendsEvent.h"
#include "ui/FriendsSlot.h"
#include "ui/MoveContainerEvent.h"
#include "uiparser/ClipParser.h"

#include <algorithm>
#include <cmath>

namespace zarrow {

namespace {

void setText(const std::shared_ptr<platform::DisplayObject>& part, const std::string& text) {
    // A missing part, or one that is not a text field, is passed over.
    if (auto* field = dynamic_cast<platform::TextField*>(part.get())) field->setText(text);
}

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the placeholder
    // cannot make the loop run forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// A value of the server's stuck record as text: numbers without a fraction as integers.
std::optional<std::string> valueText(const platform::ObjectValue& record, const char* key) {
    if (!record.is_object() || !record.contains(key)) return std::nullopt;
    const auto& value = record[key];
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number()) {
        const double d = value.get<double>();
        // 7.0 becomes "7", while 2.5 is written out as it stands. The finite test and the bound
        // keep the cast within the range of int64_t.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<int64_t>(d));
        return value.dump();
    }
    return std::nullopt;
}

} // namespace

std::string FriendSlot::stuckText(const FriendVO& friendVO) {
    // A friend with no stuck record, or half of one, has nothing to tell: the line stays empty rather than show
    // its placeholders.
    if (!friendVO.data) return {};
    std::string text = Locale::i().getString("sendHelp.stuckDaysLabel", "Level %LEVEL% for %DAYS% days.");
    if (auto level = valueText(*friendVO.data, "stuckedLevel")) replaceAll(text, "%LEVEL%", *level);
    if (auto days = valueText(*friendVO.data, "daysStucked")) replaceAll(text, "%DAYS%", *days);
    // With a level of 12 but no days, the text is "Level 12 for %DAYS% days." at this point, and
    // the result is empty.
    if (text.find("%LEVEL%") != std::string::npos || text.find("%DAYS%") != std::string::npos) return {};
    return text;
}

std::string FriendSlot::shownName(const FriendVO& friendVO) {
    return friendVO.name.empty() ? Locale::i().getString("a_friend", "A Friend") : friendVO.name;
}

FriendSlot::FriendSlot(int32_t mode, std::shared_ptr<platform::Container> ui, FriendVO friendVO,
                       std::function<void()> onPhotoLoaded, Selection selection)
    : m_mode(mode), m_ui(std::move(ui)), m_friend(std::move(friendVO)), m_onPhotoLoaded(std::move(onPhotoLoaded)),
      m_selection(std::move(selection)) {
    // The layout's parts are shared objects that can outlive the cell, so the token is tested
    // before this is used.
    m_touchListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event& e) {
        if (alive) onTouch(e);
    });
    if (!m_ui) return;
    m_photoHolder = ClipParser::getChildByPath(*m_ui, "photoHolder");
    m_labelHolder = ClipParser::getChildByPath(*m_ui, "playerName_Label.text_efct");
    m_greenChecker = ClipParser::getChildByPath(*m_ui, "greenChecker");
    setText(m_labelHolder, shownName(m_friend));
    listenTo(m_photoHolder);
    listenTo(m_labelHolder);
    // The whole cell takes touches, also between its parts.
    m_background = std::make_shared<platform::Quad>(std::max(m_ui->width(), 1.0), std::max(m_ui->height(), 1.0));
    m_background->setAlpha(0.01);
    m_ui->addChildAt(m_background, 0);
    listenTo(m_background);
    listenTo(m_greenChecker);
    // Lets touches on the effect reach the parts that do listen.
    if (auto effect = ClipParser::getChildByPath(*m_ui, "photoEffect")) effect->setTouchable(false);
    if (m_mode == FriendsSlot::MODE_BOOSTERS && ClipParser::getChildByPath(*m_ui, "levelForText_Label")) {
        m_descriptionHolder = ClipParser::getChildByPath(*m_ui, "levelForText_Label.text_efct");
        listenTo(m_descriptionHolder);
        setText(m_descriptionHolder, stuckText(m_friend));
    }
    // The first tick comes from the shared selection, so a cell rebuilt after a search shows the
    // friend as ticked before. It is set directly, without a FRIEND_SELECTED event.
    if (m_greenChecker) {
        const bool ticked = m_selection && std::find(m_selection->begin(), m_selection->end(), m_friend.id) !=
                                               m_selection->end();
        m_greenChecker->setVisible(ticked);
    }
}

FriendSlot::~FriendSlot() { dispose(); }

void FriendSlot::listenTo(const std::shared_ptr<platform::DisplayObject>& part) {
    if (!part) return;
    part->setTouchable(true);
    part->addEventListener(platform::DisplayEvent::TOUCH, m_touchListener);
    m_touchParts.push_back(part);
}

void FriendSlot::onTouch(platform::Event& e) {
    if (m_disposed || !m_ui) return;
    const platform::Touch* touch = static_cast<platform::TouchEvent&>(e).getTouch(m_ui.get());
    if (!touch) return;
    // Stage coordinates, because the cell itself moves with the list during a drag and local ones
    // would shift with it.
    const platform::Point point(touch->globalX(), touch->globalY());
    switch (touch->phase()) {
    case platform::TouchPhase::Began: {
        MoveContainerEvent event(MoveContainerEvent::MOUSE_DOWN, {point, {}});
        dispatchEvent(event);
        break;
    }
    case platform::TouchPhase::Moved: {
        MoveContainerEvent event(MoveContainerEvent::MOUSE_MOVE, {point, {}});
        dispatchEvent(event);
        break;
    }
    case platform::TouchPhase::Ended: {
        // The release carries the friend, since the picker treats a press without a drag as a tap
        // on that friend. The other two phases need just the point.
        MoveContainerEvent event(MoveContainerEvent::MOUSE_UP, {point, m_friend});
        dispatchEvent(event);
        break;
    }
    default:
        break;
    }
}

bool FriendSlot::greenChecker() const { return m_greenChecker && m_greenChecker->visible(); }

void FriendSlot::setGreenChecker(bool ticked) {
    if (m_greenChecker) m_greenChecker->setVisible(ticked);
    // Sent even when the layout has no tick to show, so the picker's selection still follows.
    FriendsEvent event(FriendsEvent::FRIEND_SELECTED, {m_friend.id, ticked});
    dispatchEvent(event);
}

bool FriendSlot::loadPhoto() {
    // m_photoLoaded means the photo was asked for, not that it has arrived.
    if (m_photoLoaded || m_disposed || m_friend.pictureUrl.empty()) {
        // Nothing to wait for: the picker counts this cell as arrived.
        report();
        return false;
    }
    // Set before load(), because the callback drops the picture unless this flag is on, even if it
    // is called from within load().
    m_photoLoaded = true;
    auto alive = m_lifetime.token();
    m_photoLoader = std::make_unique<FacebookImageLoader>(
        m_friend.pictureUrl,
        [this, alive](const FacebookImageLoaderEvent& e) {
            if (!alive || m_disposed || !m_photoLoaded) return;
            if (e.target().rawContent) onPhoto(*e.target().rawContent);
        },
        nullptr);
    m_photoLoader->load();
    return true;
}

void FriendSlot::onPhoto(const platform::Bitmap& picture) {
    auto* holder = dynamic_cast<platform::Container*>(m_photoHolder.get());
    // The first picture stays until unloadPhoto(); a second one is ignored.
    if (!holder || m_photoImage) return;
    const int32_t w = std::max(1, static_cast<int32_t>(std::lround(holder->width())));
    const int32_t h = std::max(1, static_cast<int32_t>(std::lround(holder->height())));
    // At the picture's own scale from the top left, cut at the holder's edges, white where it does not reach.
    platform::Bitmap framed(w, h, 0xffffffff);
    // A 50 by 50 holder and a 40 by 60 picture give cw 40 and ch 50: ten columns on the right stay
    // white and the picture's last ten rows are cut.
    const int32_t cw = std::min(w, picture.width()), ch = std::min(h, picture.height());
    for (int32_t y = 0; y < ch; ++y) std::copy_n(picture.row(y), cw, framed.row(y));
    m_photoTexture = platform::Texture::fromBitmap(std::move(framed));
    m_photoImage = std::make_shared<platform::Image>(m_photoTexture);
    // The image inherits the holder's scale, so the inverse cancels it: at 0.5 the image gets 2,
    // and one bitmap pixel again matches one unit of the measured width. The lower bound prevents
    // a division by zero.
    m_photoImage->setScaleX(1 / std::max(holder->scaleX(), 1e-6));
    m_photoImage->setScaleY(1 / std::max(holder->scaleY(), 1e-6));
    holder->addChild(m_photoImage);
    report();
}

void FriendSlot::report() {
    if (m_disposed) return;
    // Called through a copy, so the function survives if the call leads to dispose(), which clears
    // the member.
    if (auto fn = m_onPhotoLoaded) fn();
}

void FriendSlot::unloadPhoto() {
    if (!m_photoLoaded) return;
    // With the flag off, a picture that still arrives is dropped, and loadPhoto() can start
    // afresh.
    m_photoLoaded = false;
    if (m_photoImage) m_photoImage->removeFromParent(true);
    m_photoImage.reset();
    m_photoTexture.reset();
    if (m_photoLoader) m_photoLoader->dispose();
    m_photoLoader.reset();
}

void FriendSlot::dispose() {
    if (m_disposed) return;
    unloadPhoto();
    m_disposed = true;
    for (const auto& part : m_touchParts) part->removeEventListener(platform::DisplayEvent::TOUCH, m_touchListener);
    m_touchParts.clear();
    m_onPhotoLoaded = nullptr;
    // Lets go of this cell's reference; the list lives on with its other holders.
    m_selection.reset();
}

} // namespace zarrow
