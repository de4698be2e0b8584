/*
 * Builds one row of the friends ranking from a layout description and fills in name, rank, score
 * and photo. The photo arrives later through a loader, is scaled to the size its holder had in the
 * layout, and is announced through the onPhoto callback so the owner can redraw. The heart stays
 * hidden until setGiftButton supplies a coupon; touching it swaps it for the tick and sends the
 * gift. Parts the layout lacks are tolerated.
 */
#include "ui/LeaderboardEntry.h"

#include "FacebookImageLoader.h"
#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"
#include "progress/AchivementType.h"
#include "ui/ImageUtil.h"
#include "uiparser/ClipParser.h"

#include <algorithm>
#include <cmath>

namespace zarrow {

namespace {
// The path may lead to the text field itself or to a container whose first child is the field;
// anything else gives null.
std::shared_ptr<platform::TextField> firstField(platform::Container& row, const char* path) {
    auto part = ClipParser::getChildByPath(row, path);
    if (!part) return nullptr;
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(part)) return field;
    auto* box = part->asContainer();
    return box ? std::dynamic_pointer_cast<platform::TextField>(box->getChildAt(0)) : nullptr;
}
} // namespace

std::string LeaderboardEntry::shortName(const std::string& name) {
    // Without a space, find returns npos and substr keeps the whole name. "Anna Maria" becomes
    // "Anna" before the length limit is applied.
    const std::string first = name.substr(0, name.find(' '));
    // Characters, not bytes: a cut never splits a UTF-8 sequence.
    size_t bytes = 0;
    for (size_t chars = 0; bytes < first.size() && chars < NAME_LENGTH; ++chars) {
        // Takes the first byte of a character; the loop below adds its continuation bytes, those
        // of the form 10xxxxxx. A two-byte "é" thus counts as one character.
        ++bytes;
        while (bytes < first.size() && (static_cast<unsigned char>(first[bytes]) & 0xc0) == 0x80) ++bytes;
    }
    return first.substr(0, bytes);
}

std::string LeaderboardEntry::groupedScore(int64_t score) {
    // The magnitude taken unsigned, so that the lowest score has one too.
    const uint64_t magnitude = score < 0 ? 0 - static_cast<uint64_t>(score) : static_cast<uint64_t>(score);
    const std::string digits = std::to_string(magnitude);
    std::string grouped = score < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the number of digits still to come is a multiple of three: in 1234567
        // before the 2 and the 5, giving 1,234,567. The test on i keeps 123 from starting with
        // one.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

LeaderboardEntry::LeaderboardEntry(int32_t rank, const std::optional<FriendSummaryVO>& entry,
                                   std::function<void()> onPhoto, platform::ObjectValue& rowDescription,
                                   const platform::TextureAtlas* atlas, int32_t)
    : m_onPhoto(std::move(onPhoto)) {
    m_row = ClipParser::parseFromObject(rowDescription, atlas);
    auto* row = m_row ? m_row->asContainer() : nullptr;
    // If the description yields no container, the row stays empty and m_heart null, which is why
    // setGiftButton tests it.
    if (!row) return;
    m_row->setPosition(0, 0);
    addChild(m_row);
    m_name = firstField(*row, "name_label");
    m_rank = firstField(*row, "order_label");
    m_score = firstField(*row, "points_label");
    m_holder = std::dynamic_pointer_cast<platform::Container>(ClipParser::getChildByPath(*row, "photoHolder"));
    m_heart = ClipParser::getChildByPath(*row, "heart");
    m_checker = ClipParser::getChildByPath(*row, "checker");
    // Rows without a heart or a tick work with empty stand-ins.
    if (!m_heart) m_heart = std::make_shared<platform::Container>();
    if (!m_checker) m_checker = std::make_shared<platform::Container>();
    m_heart->setVisible(false);
    m_checker->setVisible(false);
    // An entry without a name leaves the layout's own texts and photo in place, and m_id empty.
    if (!entry || entry->name().empty()) return;
    m_id = entry->id();
    if (m_name) m_name->setText(shortName(entry->name()));
    if (m_rank) m_rank->setText(std::to_string(rank));
    if (m_score) m_score->setText(groupedScore(entry->score()));
    if (m_holder) {
        // Measured before the children are removed, because an emptied container no longer has
        // their size; onPicture scales to these values.
        m_holderWidth = m_holder->width();
        m_holderHeight = m_holder->height();
        m_holder->removeChildren(0, -1, true);
        m_loader = std::make_unique<FacebookImageLoader>(entry->pictureUrl(), [this](const FacebookImageLoaderEvent& e) {
            if (!m_disposed && e.target().rawContent) onPicture(*e.target().rawContent);
        });
        m_loader->load();
    }
}

LeaderboardEntry::~LeaderboardEntry() { dispose(); }

void LeaderboardEntry::onPicture(const platform::Bitmap& picture) {
    const int32_t w = static_cast<int32_t>(std::lround(m_holderWidth));
    const int32_t h = static_cast<int32_t>(std::lround(m_holderHeight));
    // A holder that rounds to zero in either direction cannot take a picture, and the callback is
    // then not called.
    if (w <= 0 || h <= 0 || picture.empty() || !m_holder) return;
    // Nearest pixel to exactly the holder's size, the aspect ratio not kept.
    m_texture = platform::Texture::fromBitmap(ImageUtil::scaledTo(picture, w, h));
    m_holder->addChild(std::make_shared<platform::Image>(m_texture));
    if (m_onPhoto) m_onPhoto();
}

void LeaderboardEntry::setGiftButton(const std::string& coupon) {
    m_coupon = coupon;
    if (coupon.empty() || !m_heart || m_disposed) return;
    m_heart->setVisible(true);
    // The listener is added once. A later coupon only replaces m_coupon, which is read at the time
    // of the touch.
    if (!m_heartListener) {
        m_heartListener = m_heart->addEventListener(platform::DisplayEvent::TOUCH, [this](platform::Event& e) {
            if (static_cast<platform::TouchEvent&>(e).getTouch(m_heart.get(), platform::TouchPhase::Ended)) onHeart();
        });
    }
}

void LeaderboardEntry::onHeart() {
    // Hiding the heart below makes this test stop a second touch, so one showing of the heart
    // sends one gift.
    if (m_disposed || !m_heart->visible()) return;
    m_checker->setVisible(true);
    m_heart->setVisible(false);
    AchivementType::setProgressAchievement("social_achievement0", 1, false);
    if (LogicFacade* facade = Zarrow::i().playerIO()) facade->giftToFriend("fb" + m_id, m_coupon, "LiveResponse", "", nullptr);
}

void LeaderboardEntry::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    if (m_heart && m_heartListener) m_heart->removeEventListener(platform::DisplayEvent::TOUCH, m_heartListener);
    if (auto loader = std::move(m_loader)) loader->dispose();
    // The row, and with it the image in the holder, leaves the display before the texture that
    // image draws is disposed.
    if (auto row = std::move(m_row)) row->removeFromParent(true);
    m_holder.reset();
    if (auto texture = std::move(m_texture)) texture->dispose();
    m_onPhoto = nullptr;
    platform::Container::dispose();
}

} // namespace zarrow
