#pragma once

#include "logic/FriendSummaryVO.h"
#include "platform/core/EventListener.h"
#include "platform/display/Container.h"
#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zarrow::platform {
class Bitmap;
class TextField;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

class FacebookImageLoader;

// One row of a friends ranking: rank, first name, score, photo, and a heart to send the friend a life once the
// server gave a coupon for it.
class LeaderboardEntry : public platform::Container {
public:
    static constexpr size_t NAME_LENGTH = 10;

    LeaderboardEntry(int32_t rank, const std::optional<FriendSummaryVO>& entry, std::function<void()> onPhoto,
                     platform::ObjectValue& rowDescription, const platform::TextureAtlas* atlas, int32_t variant);
    ~LeaderboardEntry() override;

    // A non-empty coupon shows the heart.
    void setGiftButton(const std::string& coupon);
    const std::string& facebookID() const { return m_id; }
    void dispose() override;

    platform::TextField* nameField() const { return m_name.get(); }
    platform::TextField* rankField() const { return m_rank.get(); }
    platform::TextField* scoreField() const { return m_score.get(); }
    const std::shared_ptr<platform::DisplayObject>& heart() const { return m_heart; }
    const std::shared_ptr<platform::DisplayObject>& checker() const { return m_checker; }
    const std::shared_ptr<platform::Container>& photoHolder() const { return m_holder; }

    // The first word of a name, cut to ten characters.
    static std::string shortName(const std::string& name);
    // An integer with its digits grouped in threes by commas.
    static std::string groupedScore(int64_t score);

private:
    void onPicture(const platform::Bitmap& picture);
    void onHeart();

    std::shared_ptr<platform::DisplayObject> m_row;
    std::shared_ptr<platform::TextField> m_name, m_rank, m_score;
    std::shared_ptr<platform::Container> m_holder;
    double m_holderWidth = 0, m_holderHeight = 0;
    std::shared_ptr<platform::DisplayObject> m_heart, m_checker;
    std::string m_id;
    std::string m_coupon;
    std::unique_ptr<FacebookImageLoader> m_loader;
    std::shared_ptr<platform::Texture> m_texture;
    std::function<void()> m_onPhoto;
    platform::EventListener m_heartListener;
    bool m_disposed = false;
};

} // namespace zarrow
